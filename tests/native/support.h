/* support.h: what the native tests of settings and generation share.
 *
 * GenerationTest starts every test from a fresh program state: the fake
 * window system, a cleared WorkingCopy and class record, InitSettings (the
 * defaults) and BuildStartupSource (the start-up program), and an empty
 * call record. Commit()
 * drives a parameter dialog the way the dialogs do: set activeDialog,
 * SnapshotSettings, change WorkingCopy members, CommitSettings.
 */
#ifndef LUMEVRA_TESTS_NATIVE_SUPPORT_H
#define LUMEVRA_TESTS_NATIVE_SUPPORT_H

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "codegen/applied.h"
#include "codegen/internal.h"
#include "codegen/source.h"
#include "text/textbuf.h"
#include "settings/options.h"
#include "tests/native/fake_window_system.h"

class GenerationTest : public ::testing::Test {
protected:
    void SetUp() override;
};

/* Resets the program state as GenerationTest does (for tests of their own
 * fixtures). */
void ResetProgramState();

/* Opens a dialog, lets edit change the WorkingCopy, and accepts it. */
void Commit(ParamDialogKind kind, const std::function<void()> &edit = std::function<void()>());
/* Opens a dialog, lets edit change the WorkingCopy, and cancels it: nothing
 * is committed. */
void OpenAndCancel(ParamDialogKind kind, const std::function<void()> &edit);

/* Sets the flags of a radio group so that exactly one row is selected. */
void SelectOnly(int32_t *flags, int count, int row);
/* Clears every flag of a check-box group. */
void SelectNone(int32_t *flags, int count);
/* Sets every flag of a check-box group. */
void SelectAll(int32_t *flags, int count);

/* Lines joined, each followed by CR LF. */
std::string Lines(std::initializer_list<std::string> lines);
std::string Lines(const std::vector<std::string> &lines);
/* A text cut at every CR LF; false in *complete if the text does not end
 * with CR LF (the rest is then the last element). */
std::vector<std::string> SplitLines(const std::string &text, bool *complete = 0);

/* The text of a buffer, checked against its tracked length. */
std::string TextOf(const TextBuffer &buffer);

/* The bytes of a file of tests/fixtures. */
std::string ReadFixture(const char *name);

/* The rows of a table for a gradebook as a CSV reader reads them (RFC
 * 4180, with ';' between fields, CR LF after each row). */
std::vector<std::vector<std::string>> ReadCsv(const std::string &text);

/* A decimal number as the generated text writes it, for expectations. */
std::string Decimal(long long n);

/* The creation arguments of the default window settings, as start-up and
 * a commit of the unchanged window dialog apply them: ExperimentalClass,
 * WS_OVERLAPPEDWINDOW, no extended style, CW_USEDEFAULT everywhere,
 * SW_SHOWNORMAL, no parent, no menu. The caption is the caller's to check. */
void ExpectDefaultCreationValues();

#endif
