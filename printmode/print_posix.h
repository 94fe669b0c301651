/* print_posix.h: the reading of files by POSIX calls for the native
 * lumevra-print (print_posix.cpp): a settings file or the standard input
 * read whole, and the batch check's answers found in folders. The native
 * tests run it on real folders. */
#ifndef LUMEVRA_PRINTMODE_PRINT_POSIX_H
#define LUMEVRA_PRINTMODE_PRINT_POSIX_H

#include "printmode/print.h"

/* The file at path, or the standard input, read whole into PrintFileBytes.
 * Nothing but a regular file is opened: the name is looked at first
 * (RefusedPathName), and the file is opened without waiting for a writer
 * and looked at again. */
void ReadPosixFile(const char *path, PrintRead *result);
void ReadPosixStandardInput(PrintRead *result);

/* The batch check's front end on this system over these arguments: files
 * and folders by their names, the report by write, messages by complain. */
CheckFrontEnd PosixCheckFrontEnd(const char *const *arguments, bool (*write)(const char *bytes, uint32_t size),
                                 void (*complain)(const char *path, const char *message));

#endif
