/* file_bytes.h: a whole file read into a string, for the tests and the
 * probe that compare files with what they expect. */
#ifndef LUMEVRA_TESTS_COMMON_FILE_BYTES_H
#define LUMEVRA_TESTS_COMMON_FILE_BYTES_H

#include <stdio.h>

#include <string>

/* Reads a whole file into *bytes; false if it cannot be read. */
inline bool ReadFileBytes(const char *path, std::string *bytes)
{
    FILE *f = fopen(path, "rb");
    if (f == NULL)
        return false;
    bytes->clear();
    char chunk[4096];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, f)) > 0)
        bytes->append(chunk, n);
    fclose(f);
    return true;
}

#endif
