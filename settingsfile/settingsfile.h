/* settingsfile.h: the settings of the three parameter dialogs as a text
 * file, read and written.
 *
 * A settings file is UTF-8 text. Its first line names the format and its
 * version ("lumevra-settings 1"); every other line is empty, a comment
 * (from '#') or one setting, "key = value". The keys name the dialog and
 * the field (class.style, window.caption, display.event, ...); the values
 * spell the constants as the generated program does, numbers as signed
 * decimals, texts in double quotes with the escapes of the generated
 * literals. A key left out keeps its start-up value. The remembered tabs
 * are not part of a file.
 *
 * Reading never touches the committed settings: a file is parsed whole into
 * a SettingsImage (settings/options.h), the values of all three dialogs,
 * and only a good file gives one. The image is then committed in one step
 * (CommitSettingsImage, codegen/source.h). Writing writes an image, as
 * CommittedSettingsImage takes it. Portable code: no window-system header
 * is needed here.
 */
#ifndef LUMEVRA_SETTINGSFILE_SETTINGSFILE_H
#define LUMEVRA_SETTINGSFILE_SETTINGSFILE_H

#include <stdint.h>

#include "text/textbuf.h"
#include "settings/options.h"

enum {
    SETTINGS_FILE_LIMIT = 1 << 20,      /* bytes; a larger file is refused */
    SETTINGS_FILE_CAPACITY = 1 << 14,   /* enough for any file the writer makes */
    SETTINGS_TEXT_LIMIT = TEXT_READ_LIMIT - 1,   /* bytes of a text, in CP1251 */
    SETTINGS_MESSAGE_SIZE = 512
};

/* The extension of settings files, without the dot. */
extern const char SettingsFileExtension[];   /* "lumevra" */

/* The message of a file of more than SETTINGS_FILE_LIMIT bytes, as the
 * reader refuses it (line 0) and print mode says it of a file too large to
 * be read. */
extern const char SettingsFileTooLarge[];

/* Why a file was refused: the line (from 1; 0 when it concerns the whole
 * file) and a Russian message in code page 1251 that begins with the line
 * ("Строка 7: ..."). */
struct SettingsFileError {
    int32_t line;
    char message[SETTINGS_MESSAGE_SIZE];
};

/* Parses a whole file. True with *image filled (keys left out take their
 * start-up values); false with *error filled and *image unspecified. */
bool ParseSettingsFile(const char *bytes, uint32_t size, SettingsImage *image, SettingsFileError *error);

/* Writes an image as a file, UTF-8, into *file (cleared first); returns
 * false if it did not fit, which a buffer of SETTINGS_FILE_CAPACITY never
 * gives for texts within their buffers. */
bool WriteSettingsFile(const SettingsImage &image, TextBuffer *file);

/* Whether two images hold the same settings: they are written as the same
 * file (false if either did not fit). */
bool SameSettings(const SettingsImage &a, const SettingsImage &b);

/* ---- Keys beside the settings ------------------------------------------
 * A file may hold keys of another table beside the settings (an
 * exercise's, exercise/). Their reader is given every line whose key is
 * no setting, with the line's key and value (blanks around them cut), and
 * answers with one of these; a line it refuses refuses the file. */
enum { SETTINGS_LINE_TAKEN, SETTINGS_LINE_NOT_MINE, SETTINGS_LINE_REFUSED };
struct SettingsLine {
    int32_t line;
    const char *key;
    uint32_t keyLength;
    const char *value;
    uint32_t valueLength;
};
struct OtherKeysReader {
    int (*read)(void *context, const SettingsLine &line, SettingsFileError *error);
    void *context;
};

/* ParseSettingsFile with the keys of other (null: none) read beside. */
bool ParseSettingsFileWith(const char *bytes, uint32_t size, SettingsImage *image, const OtherKeysReader *other,
                           SettingsFileError *error);

/* The line's value as a text in double quotes, as a settings text is
 * spelled, into out (room for limit bytes and a zero); key is named in the
 * message of a value that is no text. */
bool ReadSettingsText(const SettingsLine &line, const char *key, uint32_t limit, char *out, SettingsFileError *error);

/* Fills *error with "Строка N: " what, the quoted part in «» (when not
 * null) and after; returns false. */
bool RefuseSettingsLine(SettingsFileError *error, int32_t line, const char *what, const char *quoted = 0,
                        uint32_t quotedLength = 0, const char *after = 0);

/* The words of display.event, in the order of its rows. */
enum { EVENT_WORD_COUNT = 4 };
extern const char *const EventWords[EVENT_WORD_COUNT];

/* Appends bytes of code page 1251 converted to UTF-8 (for messages shown
 * where UTF-8 is expected). */
void AppendUtf8OfCp1251(TextBuffer *out, const char *text, uint32_t n);

/* A text of the program's (code page 1251, at most 4,096 bytes) as a
 * settings file writes it: in double quotes, with the generated literal's
 * escapes, in UTF-8. */
void AppendSettingsText(TextBuffer *file, const char *text);

#endif
