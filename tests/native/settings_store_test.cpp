/* settings_store_test.cpp: snapshot, commit and cancel of the three
 * parameter dialogs: each touches only its own working and committed
 * values, texts survive the round trip, and the fragments of the other
 * dialogs stay as they were.
 */
#include "tests/native/support.h"

#include <stddef.h>
#include <string.h>

#include "tests/common/owned_tables.h"

/* The WorkingCopy members of each dialog, as byte ranges of the record:
 * the members are declared dialog by dialog. */
struct MemberRange {
    // Key that WorkingBytes searches for; the first entry with a matching kind wins.
    ParamDialogKind dialog;
    // Offset of the dialog's first byte in WorkingCopyRecord.
    size_t begin;
    // Offset one past the last byte, so the length is end - begin.
    size_t end;
};

// Each range ends where the next begins, and the last runs to the end of the record. A member
// added to WorkingCopyRecord therefore has to stand among the members of its own dialog, or the
// tests will count it for a neighbour.
static const MemberRange WorkingRanges[] = {
    {ClassDialog, offsetof(WorkingCopyRecord, classStyles), offsetof(WorkingCopyRecord, windowStyles)},
    {WindowDialog, offsetof(WorkingCopyRecord, windowStyles), offsetof(WorkingCopyRecord, showCommands)},
    {DisplayDialog, offsetof(WorkingCopyRecord, showCommands), sizeof(WorkingCopyRecord)},
};

// The tests index their before and after arrays by position in this list.
// CommitLeavesTheOtherFragmentsAlone also lists its fragments in this order, so reordering one
// means reordering the other.
static const ParamDialogKind Dialogs[] = {ClassDialog, WindowDialog, DisplayDialog};

// Returns a copy of the raw bytes, so a later change to WorkingCopy does not alter a saved result.
// The string is built with an explicit length because the bytes contain zeros; text buffers are
// thus compared in full, including what lies behind their terminator.
static std::string WorkingBytes(ParamDialogKind dialog)
{
    const unsigned char *base = (const unsigned char *)&WorkingCopy;
    for (const MemberRange &range : WorkingRanges)
        if (range.dialog == dialog)
            return std::string((const char *)base + range.begin, range.end - range.begin);
    // Reached for a kind without a range, such as NoDialog.
    return std::string();
}

/* The committed state of one dialog: selected and value of every row of
 * its tables, and its committed text. */
static std::string CommittedBytes(ParamDialogKind dialog)
{
    // The result is a printable fingerprint meant only for comparing two moments of the same
    // dialog.
    std::string bytes;
    for (const OwnedTable &o : OwnedTables) {
        if (o.dialog != dialog)
            continue;
        for (int r = 0; r < o.count; r++) {
            // The separators keep neighbouring numbers apart: selected 1 with value 23 gives
            // "1/23/", while 12 with 3 would give "12/3/".
            bytes += Decimal(o.rows[r].selected) + "/" + Decimal(o.rows[r].value) + "/";
            // Appending a null char pointer to a std::string is undefined, so a row without a name
            // gets a marker instead.
            bytes += o.rows[r].name ? o.rows[r].name : "(null)";
            bytes += ";";
        }
    }
    // Caption and display text are kept outside the option tables, so the loop above does not
    // reach them. The class dialog adds no text.
    if (dialog == WindowDialog)
        bytes += committedCaption;
    if (dialog == DisplayDialog)
        bytes += committedText;
    return bytes;
}

/* Changes every working value of a dialog away from the defaults. */
static void EditEverything(ParamDialogKind dialog)
{
    // Only WorkingCopy is written here; the caller decides whether CommitSettings follows. The
    // values must differ from the defaults, since the tests expect the commit to change the
    // committed state.
    switch (dialog) {
    case ClassDialog:
        SelectAll(WorkingCopy.classStyles, CLASS_STYLE_ROWS);
        SelectOnly(WorkingCopy.icons, ICON_ROWS, 9);
        SelectOnly(WorkingCopy.cursors, CURSOR_ROWS, 13);
        WorkingCopy.wndProcChoice = 1;
        WorkingCopy.classMenuChoice = 2;
        SelectOnly(WorkingCopy.backgrounds, BACKGROUND_ROWS, 26);
        break;
    case WindowDialog:
        SelectAll(WorkingCopy.windowStyles, WINDOW_STYLE_ROWS);
        SelectAll(WorkingCopy.exStyles, EX_STYLE_ROWS);
        WorkingCopy.position[0] = 1;
        WorkingCopy.position[1] = -2;
        WorkingCopy.position[2] = 3;
        WorkingCopy.position[3] = 4;
        strcpy(WorkingCopy.caption, "Другой заголовок");
        WorkingCopy.windowMenuChoice = 2;
        WorkingCopy.parentChoice = 1;
        WorkingCopy.classChoice = 1;
        break;
    case DisplayDialog:
        SelectOnly(WorkingCopy.showCommands, SHOW_ROWS, 0);
        strcpy(WorkingCopy.text, "Другой текст");
        WorkingCopy.textX = -7;
        WorkingCopy.textY = 70;
        // Opaque and transparent are two separate flags, so both are written to keep exactly one
        // of them set.
        WorkingCopy.opaque = 0;
        WorkingCopy.transparent = 1;
        SelectOnly(WorkingCopy.events, 4, 3);
        break;
    default:
        break;
    }
}

// Joins the fresh program state of GenerationTest with a dialog as parameter, so each TEST_P below
// runs once per entry of Dialogs, and no run sees the commits of another.
class EachDialog : public GenerationTest, public ::testing::WithParamInterface<ParamDialogKind> {};

// Supplies the readable suffix of each test name in place of GoogleTest's running index. Suffixes
// must be unique and may hold no spaces or punctuation.
static std::string DialogName(const ::testing::TestParamInfo<ParamDialogKind> &info)
{
    switch (info.param) {
    case ClassDialog: return "ClassDialog";
    case WindowDialog: return "WindowDialog";
    case DisplayDialog: return "DisplayDialog";
    default: return "Other";
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EachDialog, ::testing::ValuesIn(Dialogs), DialogName);

TEST_P(EachDialog, SnapshotWritesOnlyItsOwnWorkingMembers)
{
    // The reset leaves WorkingCopy all zero, where a member filled with zero would look untouched.
    // A nonzero pattern makes such a write visible as well.
    memset(&WorkingCopy, 0x5A, sizeof WorkingCopy);
    std::string before[3];
    for (int d = 0; d < 3; d++)
        before[d] = WorkingBytes(Dialogs[d]);
    // SnapshotSettings takes no argument and chooses the members to fill by activeDialog, so this
    // has to be set first.
    activeDialog = GetParam();
    SnapshotSettings();
    for (int d = 0; d < 3; d++) {
        // The inequality shows that at least one byte of the dialog's own range was written, not
        // that every member was; the equality for the other dialogs covers each of their bytes.
        if (Dialogs[d] == GetParam())
            EXPECT_NE(before[d], WorkingBytes(Dialogs[d])) << "own members were not filled";
        else
            EXPECT_EQ(before[d], WorkingBytes(Dialogs[d])) << "members of dialog " << Dialogs[d] << " changed";
    }
}

TEST_P(EachDialog, CommitChangesOnlyItsOwnCommittedState)
{
    // The two baselines are taken at different moments: committed values before the dialog opens,
    // working values after the edits and just before the commit.
    std::string committed[3], working[3];
    for (int d = 0; d < 3; d++)
        committed[d] = CommittedBytes(Dialogs[d]);
    activeDialog = GetParam();
    SnapshotSettings();
    EditEverything(GetParam());
    for (int d = 0; d < 3; d++)
        working[d] = WorkingBytes(Dialogs[d]);
    CommitSettings();
    for (int d = 0; d < 3; d++) {
        if (Dialogs[d] == GetParam())
            EXPECT_NE(committed[d], CommittedBytes(Dialogs[d])) << "nothing was committed";
        else
            EXPECT_EQ(committed[d], CommittedBytes(Dialogs[d])) << "dialog " << Dialogs[d] << " changed";
        // Stands outside the if/else, so it covers the committed dialog too: CommitSettings may
        // read its working values but not alter them.
        EXPECT_EQ(working[d], WorkingBytes(Dialogs[d])) << "the commit changed working values";
    }
}

/* Snapshot then commit without edits changes no committed value. */
TEST_P(EachDialog, CommitOfTheSnapshotChangesNothing)
{
    // Moves all three dialogs off their defaults first. Starting from the defaults, a commit that
    // wrongly restored them would go unnoticed.
    Commit(ClassDialog, [] { EditEverything(ClassDialog); });
    Commit(WindowDialog, [] { EditEverything(WindowDialog); });
    Commit(DisplayDialog, [] { EditEverything(DisplayDialog); });
    std::string committed[3];
    for (int d = 0; d < 3; d++)
        committed[d] = CommittedBytes(Dialogs[d]);
    std::string text = TextOf(SourceText);
    // No edit is passed, so this is a bare snapshot followed by a commit.
    Commit(GetParam());
    for (int d = 0; d < 3; d++)
        EXPECT_EQ(committed[d], CommittedBytes(Dialogs[d]));
    EXPECT_EQ(text, TextOf(SourceText));
}

TEST_P(EachDialog, CancelLeavesCommittedStateAndTextAlone)
{
    // This first snapshot only records what the dialog shows when opened on the committed values;
    // the same bytes are expected again on reopening.
    activeDialog = GetParam();
    SnapshotSettings();
    const std::string opened = WorkingBytes(GetParam());
    std::string committed[3];
    for (int d = 0; d < 3; d++)
        committed[d] = CommittedBytes(Dialogs[d]);
    // Starts the call record afresh, so the check for no actions below covers just the cancelled
    // dialog.
    FakeClearCalls();

    OpenAndCancel(GetParam(), [this] { EditEverything(GetParam()); });
    // Cancelling does not restore WorkingCopy: the edits are still there. They are dropped only
    // when the next snapshot overwrites them.
    EXPECT_NE(opened, WorkingBytes(GetParam()));

    for (int d = 0; d < 3; d++)
        EXPECT_EQ(committed[d], CommittedBytes(Dialogs[d]));
    EXPECT_EQ(ReadFixture("default_program.txt"), TextOf(SourceText));
    EXPECT_TRUE(FakeActions().empty()) << "a cancelled dialog made window-system calls";
    /* Reopening shows the committed values again. */
    activeDialog = GetParam();
    SnapshotSettings();
    EXPECT_EQ(opened, WorkingBytes(GetParam()));
}

/* A second change of a dialog, after EditEverything: one option of the
 * dialog's own fragment. */
static void EditOneMore(ParamDialogKind dialog)
{
    // Each value differs from what EditEverything left: classStyles[0] goes from 1 to 0,
    // position[0] from 1 to 99, and the show command from row 0 to row 4. An edit repeating the
    // old value would leave the fragment unchanged and fail the test.
    switch (dialog) {
    case ClassDialog: WorkingCopy.classStyles[0] = 0; break;
    case WindowDialog: WorkingCopy.position[0] = 99; break;
    case DisplayDialog: SelectOnly(WorkingCopy.showCommands, SHOW_ROWS, 4); break;
    default: break;
    }
}

/* Each dialog's commit leaves the fragments of the other two dialogs, and
 * what they applied, exactly as the last commits left them. */
TEST_P(EachDialog, CommitLeavesTheOtherFragmentsAlone)
{
    Commit(ClassDialog, [] { EditEverything(ClassDialog); });
    Commit(WindowDialog, [] { EditEverything(WindowDialog); });
    Commit(DisplayDialog, [] { EditEverything(DisplayDialog); });
    // Same order as Dialogs, so index d means the same dialog in both.
    const std::string before[3] = {TextOf(ClassFragment), TextOf(CreateFragment), TextOf(ShowFragment)};
    const CreateParamsRecord params = CreateParams;
    const ClassRecord record = ExperimentalClassRecord;

    Commit(GetParam(), [this] { EditOneMore(GetParam()); });

    const std::string after[3] = {TextOf(ClassFragment), TextOf(CreateFragment), TextOf(ShowFragment)};
    for (int d = 0; d < 3; d++) {
        if (Dialogs[d] == GetParam())
            EXPECT_NE(before[d], after[d]) << "the dialog's own fragment was not rebuilt";
        else
            EXPECT_EQ(before[d], after[d]) << "fragment of dialog " << Dialogs[d] << " changed";
    }
    if (GetParam() != ClassDialog) {
        EXPECT_EQ(0, memcmp(&record, &ExperimentalClassRecord, sizeof record)) << "class record changed";
    }
    // nCmdShow sits in the creation arguments but belongs to the display dialog, which moves it
    // from row 0 to row 4 here. It is set back in a copy before the bytes are compared, and
    // checked by itself below for the other two dialogs. Pointers in the record are compared by
    // address, not by the text they point to.
    if (GetParam() != WindowDialog) {
        CreateParamsRecord now = CreateParams;
        now.nCmdShow = params.nCmdShow;
        EXPECT_EQ(0, memcmp(&params, &now, sizeof now)) << "creation arguments changed";
    }
    if (GetParam() != DisplayDialog) {
        EXPECT_EQ(params.nCmdShow, CreateParams.nCmdShow);
    }
}

/* A caption and a text of 255 characters of code page 1251, every byte
 * from 0x80 to 0xFF among them, survive a snapshot and a commit. */
static std::string LongCp1251Text(int seed)
{
    // Every 16 high bytes are followed by a space, so a full group is 17 characters and 15 groups
    // make exactly 255: 240 high bytes and 15 spaces. As 240 exceeds 128, each value from 0x80 to
    // 0xFF occurs. With seed 0 the text starts at 0x80, reaches 0xFF at i = 127 and wraps to 0x80
    // at i = 128.
    std::string text;
    for (int i = 0; text.size() < 255; i++) {
        unsigned char c = (unsigned char)(0x80 + (i + seed) % 128);
        text += (char)c;
        if (i % 16 == 15 && text.size() < 255)
            text += ' ';
    }
    return text;
}

TEST_F(GenerationTest, LongCp1251CaptionAndTextSurviveSnapshotAndCommit)
{
    // Different seeds make the two texts differ, so a mix-up of caption and display text would
    // show.
    const std::string caption = LongCp1251Text(0);
    const std::string text = LongCp1251Text(5);
    ASSERT_EQ(255u, caption.size());
    ASSERT_EQ(255u, text.size());
    for (int b = 0x80; b <= 0xFF; b++)
        ASSERT_NE(std::string::npos, caption.find((char)b)) << "byte " << b << " missing";

    Commit(WindowDialog, [&] { strcpy(WorkingCopy.caption, caption.c_str()); });
    Commit(DisplayDialog, [&] { strcpy(WorkingCopy.text, text.c_str()); });
    EXPECT_EQ(caption, std::string(committedCaption));
    EXPECT_EQ(text, std::string(committedText));
    // EXPECT_EQ on char pointers compares addresses: the creation arguments must point at
    // committedCaption itself, not at a copy.
    EXPECT_EQ(committedCaption, CreateParams.lpWindowName);

    // Wipes the edited texts, so the snapshots below can pass only by refilling them from the
    // committed ones.
    memset(WorkingCopy.caption, 0, sizeof WorkingCopy.caption);
    memset(WorkingCopy.text, 0, sizeof WorkingCopy.text);
    activeDialog = WindowDialog;
    SnapshotSettings();
    activeDialog = DisplayDialog;
    SnapshotSettings();
    EXPECT_EQ(caption, std::string(WorkingCopy.caption));
    EXPECT_EQ(text, std::string(WorkingCopy.text));
    Commit(WindowDialog);
    Commit(DisplayDialog);
    EXPECT_EQ(caption, std::string(committedCaption));
    EXPECT_EQ(text, std::string(committedText));
}

/* Texts longer than any page can enter are cut to the buffer: at most 1023
 * bytes and the terminating zero, whatever the working buffer holds. */
TEST_F(GenerationTest, OverlongWorkingTextsAreCutToTheBuffer)
{
    // Fills the buffer to its last byte and leaves no terminator, so the commit has to stop by
    // size rather than by finding a zero.
    Commit(WindowDialog, [] { memset(WorkingCopy.caption, 'c', sizeof WorkingCopy.caption); });
    Commit(DisplayDialog, [] { memset(WorkingCopy.text, 't', sizeof WorkingCopy.text); });
    EXPECT_EQ(std::string(TEXT_BUFFER_SIZE - 1, 'c'), std::string(committedCaption));
    EXPECT_EQ(std::string(TEXT_BUFFER_SIZE - 1, 't'), std::string(committedText));
}

/* Rows with the same value stay separate settings through the round trip. */
TEST_F(GenerationTest, RowsSharingAValueAreSeparateSettings)
{
    Commit(WindowDialog, [] {
        WorkingCopy.windowStyles[9] = 1;    /* WS_ICONIC */
        WorkingCopy.windowStyles[12] = 1;   /* WS_MINIMIZE */
    });
    Commit(ClassDialog, [] { SelectOnly(WorkingCopy.icons, ICON_ROWS, 5); });   /* IDI_HAND */
    // Checked by row index, because a store that looked rows up by value could mark the twin row
    // instead.
    EXPECT_EQ(1, WindowStyleOptions[9].selected);
    EXPECT_EQ(1, WindowStyleOptions[12].selected);
    EXPECT_EQ(1, IconOptions[5].selected);
    EXPECT_EQ(0, IconOptions[3].selected);   /* IDI_ERROR, the same icon */
    // Reads the icons back into WorkingCopy, to show that the snapshot keeps the twin rows apart
    // as well.
    activeDialog = ClassDialog;
    SnapshotSettings();
    EXPECT_EQ(1, WorkingCopy.icons[5]);
    EXPECT_EQ(0, WorkingCopy.icons[3]);
}
