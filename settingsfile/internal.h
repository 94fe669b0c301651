/* internal.h: what the files of settingsfile/ share among themselves: the
 * table of keys and how a key meets an image (keys.cpp), walked by the
 * reader (read.cpp) and the writer (write.cpp), and the exact conversion
 * between UTF-8 and code page 1251 (cp1251.cpp). */
#ifndef LUMEVRA_SETTINGSFILE_INTERNAL_H
#define LUMEVRA_SETTINGSFILE_INTERNAL_H

#include <stdint.h>

#include "settings/options.h"

/* The first line of every settings file, and the name of the format in it. */
extern const char FormatLine[];   /* "lumevra-settings 1" */
extern const char FormatName[];   /* "lumevra-settings" */

struct SettingKey {
    const char *key;
    OptionEntry *row;            /* the first row the key stands for */
    const char *const *words;    /* radio rows without names: their words */
};

/* Every key, in the order of the dialogs and their pages. */
extern const SettingKey SettingKeys[];
extern const int SettingKeyCount;
/* More than there are keys: the reader's room for the line of each. */
enum { SETTING_KEYS_MAX = 64 };

/* A key as it meets an image: its binding, the index of its row in the
 * binding, and where its values are. */
struct BoundKey {
    const WorkingBinding *binding;
    int index;
    int32_t *values;   /* from the key's own row */
    char *text;        /* BIND_TEXT */
};

BoundKey Bind(const SettingKey &k, SettingsImage *image);

/* The word of radio row r of a key. */
const char *RowWord(const SettingKey &k, const BoundKey &bound, int r);

/* The character of a code page 1251 byte. Every byte has one: 0x98, which
 * the code page leaves unassigned, stands for U+0098, as the system's own
 * conversion takes it, so that any text a dialog holds can be written. */
uint32_t Cp1251Character(unsigned char byte);

/* The code page 1251 byte of a character, or -1 when the code page has none. */
int Cp1251Byte(uint32_t character);

/* Decodes one UTF-8 sequence at the start of n > 0 bytes: its length (1 to
 * 4) with *character set, or 0 when the bytes are no well-formed UTF-8
 * (a stray continuation byte, a cut sequence, an overlong form, a
 * surrogate, a value above U+10FFFF). */
int DecodeUtf8(const unsigned char *bytes, uint32_t n, uint32_t *character);

#endif
