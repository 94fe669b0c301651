/* internal.h: what the files of settingsfile/ share among themselves: the
 * exact conversion between UTF-8 and code page 1251. */
#ifndef LUMEVRA_SETTINGSFILE_INTERNAL_H
#define LUMEVRA_SETTINGSFILE_INTERNAL_H

#include <stdint.h>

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
