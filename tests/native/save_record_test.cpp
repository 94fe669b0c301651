/* save_record_test.cpp: the record a save keeps beside its files while it
 * runs: written and read back, refused when it is not whole or not the
 * program's, and what it tells of the files and copies a crash left.
 */
#include "tests/native/support.h"

#include <string.h>

#include "saverecord/saverecord.h"

namespace {

// One buffer shared by the tests of this file: a new record text overwrites the last one, so
// TextOfRecord hands back a string of its own.
char RecordText[SAVE_RECORD_CAPACITY];

uint32_t Sum(const std::string &bytes)
{
    return SaveChecksum(SAVE_CHECKSUM_START, bytes.data(), (uint32_t)bytes.size());
}

// The old kind alone has former contents. For a new file or a link the old size is 0 and the old
// sum is the start value, whatever is passed as before; that is also the sum of no bytes at all.
// The name is copied without a length, so it must fit f.name.
SavedFile Saved(SavedFileKind kind, const std::string &before, const std::string &after, const char *name)
{
    SavedFile f;
    f.kind = kind;
    f.oldSize = kind == SAVED_FILE_OLD ? (uint32_t)before.size() : 0;
    f.oldSum = kind == SAVED_FILE_OLD ? Sum(before) : SAVE_CHECKSUM_START;
    f.newSize = (uint32_t)after.size();
    f.newSum = Sum(after);
    strcpy(f.name, name);
    return f;
}

std::string TextOfRecord(const SaveRecord &record)
{
    TextBuffer text = {RecordText, sizeof RecordText, 0};
    EXPECT_TRUE(BuildSaveRecord(&text, record));
    return TextOf(text);
}

} // namespace

TEST(SaveRecord, ItsChecksumIsTakenPieceByPiece)
{
    const std::string whole = "int main(void) { return 0; }\n";
    // The text is 29 bytes: 10 go in first, and the sum they give is the start value for the other
    // 19. A result unlike the one-piece sum would mean that the place of the cut matters.
    uint32_t sum = SaveChecksum(SAVE_CHECKSUM_START, whole.data(), 10);
    sum = SaveChecksum(sum, whole.data() + 10, (uint32_t)whole.size() - 10);
    EXPECT_EQ(Sum(whole), sum);
    EXPECT_NE(Sum(whole), Sum(whole.substr(0, whole.size() - 1)));
    EXPECT_EQ((uint32_t)SAVE_CHECKSUM_START, Sum(""));
}

TEST(SaveRecord, ItIsReadBackAsItWasWritten)
{
    SaveRecord record;
    record.count = 3;
    // One file of each kind. The middle name has Cyrillic letters, blanks and brackets; a reader
    // that ended the name at the first blank would cut it short.
    record.files[0] = Saved(SAVED_FILE_OLD, "old program", "new program", "window.c");
    record.files[1] = Saved(SAVED_FILE_NEW, "", "new script", u8"окно с меню (2).rc");
    record.files[2] = Saved(SAVED_FILE_LINK, "", "new build file", "CMakeLists.txt");
    const std::string text = TextOfRecord(record);
    EXPECT_EQ(0u, text.find(u8"# Lumevra: сохранение файлов в этой папке не закончено.\n"));
    EXPECT_EQ("end\n", text.substr(text.size() - 4)) << text;
    SaveRecord back;
    ASSERT_TRUE(ReadSaveRecord(text.data(), (uint32_t)text.size(), &back)) << text;
    ASSERT_EQ(3, back.count);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(record.files[i].kind, back.files[i].kind) << i;
        EXPECT_EQ(record.files[i].oldSize, back.files[i].oldSize) << i;
        EXPECT_EQ(record.files[i].oldSum, back.files[i].oldSum) << i;
        EXPECT_EQ(record.files[i].newSize, back.files[i].newSize) << i;
        EXPECT_EQ(record.files[i].newSum, back.files[i].newSum) << i;
        EXPECT_STREQ(record.files[i].name, back.files[i].name) << i;
    }
}

TEST(SaveRecord, ARecordNotWholeOrNotOursIsNotRead)
{
    SaveRecord record;
    record.count = 1;
    record.files[0] = Saved(SAVED_FILE_OLD, "a", "b", "window.c");
    const std::string text = TextOfRecord(record);
    SaveRecord back;
    /* Cut anywhere while it was written: no "end" line, no record. */
    for (size_t cut = 0; cut < text.size(); cut++)
        EXPECT_FALSE(ReadSaveRecord(text.data(), (uint32_t)cut, &back)) << cut;
    // All that stands before the first file line, so the records below that start with it are
    // spoiled only in what follows.
    const std::string head = text.substr(0, text.find("file "));
    // What is spoiled differs by row: no bytes, no head, no file line, an unknown kind, the
    // non-hexadecimal digit g, a size above 4294967295, an empty name, a name with either folder
    // separator, and text after the end line.
    const std::string wrong[] = {
        "",
        "file old 1 00000000 1 00000000 window.c\nend\n",
        head + "end\n",
        head + "file kept 1 00000000 1 00000000 window.c\nend\n",
        head + "file old 1 0000000g 1 00000000 window.c\nend\n",
        head + "file old 99999999999 00000000 1 00000000 window.c\nend\n",
        head + "file old 1 00000000 1 00000000 \nend\n",
        head + "file old 1 00000000 1 00000000 folder/window.c\nend\n",
        head + "file old 1 00000000 1 00000000 ..\\window.c\nend\n",
        head + "file old 1 00000000 1 00000000 window.c\nend\nmore\n",
    };
    for (const std::string &w : wrong)
        EXPECT_FALSE(ReadSaveRecord(w.data(), (uint32_t)w.size(), &back)) << w;
}

/* What a crash left of one file, at each moment of its save. */
TEST(SaveRecord, TheStateOfAFileIsWhatItsBytesAre)
{
    const std::string before = "old contents of the file", after = "the new contents, longer than before";
    const SavedFile old = Saved(SAVED_FILE_OLD, before, after, "window.c");
    const SavedFile fresh = Saved(SAVED_FILE_NEW, "", after, "window.rc");
    const SavedFile link = Saved(SAVED_FILE_LINK, "", after, "CMakeLists.txt");
    const std::string half = after.substr(0, after.size() / 2);
    // 24 bytes, as long as the old contents, with the first 10 already new: the size cannot tell
    // this from the old file, so the checksum has to.
    const std::string mixed = after.substr(0, 10) + before.substr(10);
    // An absent file is in its old state where there was none before, yet in neither state where
    // there were old contents. A link may be missing or present and empty, and both are its old
    // state.
    const struct {
        const SavedFile *file;
        bool present;
        std::string bytes;
        SavedFileState state;
    } cases[] = {
        {&old, true, before, SAVED_STATE_OLD},
        {&old, true, after, SAVED_STATE_NEW},
        {&old, true, half, SAVED_STATE_NEITHER},
        {&old, true, mixed, SAVED_STATE_NEITHER},
        {&old, true, "", SAVED_STATE_NEITHER},
        {&old, false, "", SAVED_STATE_NEITHER},
        {&fresh, false, "", SAVED_STATE_OLD},
        {&fresh, true, after, SAVED_STATE_NEW},
        {&fresh, true, half, SAVED_STATE_NEITHER},
        {&link, true, "", SAVED_STATE_OLD},
        {&link, false, "", SAVED_STATE_OLD},
        {&link, true, after, SAVED_STATE_NEW},
        {&link, true, half, SAVED_STATE_NEITHER},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.state, StateOfSavedFile(*c.file, c.present, (uint32_t)c.bytes.size(), Sum(c.bytes)))
            << c.file->name << " holding \"" << c.bytes << "\"" << (c.present ? "" : " (not there)");
}

TEST(SaveRecord, OnlyTheWholeOldContentsAreACopy)
{
    const std::string before = "old contents of the file", after = "new";
    const SavedFile old = Saved(SAVED_FILE_OLD, before, after, "window.c");
    EXPECT_TRUE(IsWholeCopy(old, true, (uint32_t)before.size(), Sum(before)));
    for (const std::string &cut : {std::string(""), before.substr(0, 5), before.substr(0, before.size() - 1)})
        EXPECT_FALSE(IsWholeCopy(old, true, (uint32_t)cut.size(), Sum(cut))) << cut;
    // One byte is changed and the length stays 24, so here the checksum alone gives it away.
    std::string changed = before;
    changed[3] = 'X';
    EXPECT_FALSE(IsWholeCopy(old, true, (uint32_t)changed.size(), Sum(changed)));
    EXPECT_FALSE(IsWholeCopy(old, false, 0, SAVE_CHECKSUM_START));
    // Size 0 and the start sum are exactly what the record holds as the old state of a new file.
    // They match, so the refusal has to come from the kind.
    const SavedFile fresh = Saved(SAVED_FILE_NEW, "", after, "window.rc");
    EXPECT_FALSE(IsWholeCopy(fresh, true, 0, SAVE_CHECKSUM_START)) << "a new file has no copy";
}
