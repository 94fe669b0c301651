/* caption_glyphs_test.cpp: the caption buttons look like caption buttons.
 * Wine draws the glyphs of the minimize, maximize, restore and close buttons
 * as characters of the Marlett symbol font; a prefix without that font shows
 * them as the letters "0 1 2 r". The tests' prefix (and the prefixes of
 * make run and the installed launcher) gets Marlett from tools/wine-fonts;
 * here the font is looked up as a program looks it up, and the close button
 * of the main window is read back from the screen and judged by its shape:
 * its dark pixels must form the two diagonals of a cross.
 */
#include "tests/wine/harness.h"

#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

int CALLBACK CollectFace(const LOGFONTA *font, const TEXTMETRICA *, DWORD, LPARAM param)
{
    ((std::vector<std::string> *)param)->push_back(font->lfFaceName);
    return 1;
}

/* The pixels of a screen rectangle, as 0x00RRGGBB, row by row. */
std::vector<DWORD> ScreenPixels(const RECT &r)
{
    int width = r.right - r.left, height = r.bottom - r.top;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *bits = NULL;
    HDC screen = GetDC(NULL);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
    GdiFlush();
    std::vector<DWORD> pixels((const DWORD *)bits, (const DWORD *)bits + width * height);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(NULL, screen);
    for (DWORD &p : pixels)
        p &= 0xFFFFFF;
    return pixels;
}

/* What the glyph's pixels look like, measured against the two diagonals of
 * their bounding box: a cross has both drawn through every row and nothing
 * else; a letter has stems and bowls away from them. */
struct GlyphShape {
    int width = 0, height = 0;     /* bounding box of the glyph pixels */
    int pixels = 0;
    int offDiagonal = 0;           /* pixels more than 1.5 px from both diagonals */
    int rowsMissingMain = 0;       /* rows with no pixel on the diagonal from top left */
    int rowsMissingAnti = 0;       /* rows with no pixel on the diagonal from top right */
};

/* Dark pixels (drawn ink: the glyph is antialiased, so not one colour),
 * without the lines that run across at least half of the area: those are the
 * edges of the button and of its neighbour, not the glyph. */
std::vector<bool> GlyphInk(const std::vector<DWORD> &pixels, int width, int height)
{
    std::vector<bool> ink(pixels.size());
    for (size_t i = 0; i < pixels.size(); i++) {
        DWORD p = pixels[i];
        int luminance = (299 * ((p >> 16) & 0xFF) + 587 * ((p >> 8) & 0xFF) + 114 * (p & 0xFF)) / 1000;
        ink[i] = luminance < 128;
    }
    std::vector<bool> edgeRow(height), edgeColumn(width);
    for (int y = 0; y < height; y++) {
        int n = 0;
        for (int x = 0; x < width; x++)
            n += ink[y * width + x];
        edgeRow[y] = n * 2 >= width;
    }
    for (int x = 0; x < width; x++) {
        int n = 0;
        for (int y = 0; y < height; y++)
            n += ink[y * width + x];
        edgeColumn[x] = n * 2 >= height;
    }
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            if (edgeRow[y] || edgeColumn[x])
                ink[y * width + x] = false;
    return ink;
}

GlyphShape MeasureGlyph(const std::vector<bool> &ink, int width, int height)
{
    GlyphShape shape;
    int x0 = width, y0 = height, x1 = -1, y1 = -1;
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            if (ink[y * width + x]) {
                x0 = std::min(x0, x); x1 = std::max(x1, x);
                y0 = std::min(y0, y); y1 = std::max(y1, y);
                shape.pixels++;
            }
    if (shape.pixels == 0)
        return shape;
    shape.width = x1 - x0 + 1;
    shape.height = y1 - y0 + 1;
    double slope = shape.height > 1 ? double(shape.width - 1) / (shape.height - 1) : 0;
    for (int y = y0; y <= y1; y++) {
        double mainX = x0 + (y - y0) * slope, antiX = x1 - (y - y0) * slope;
        bool onMain = false, onAnti = false;
        for (int x = x0; x <= x1; x++) {
            if (!ink[y * width + x])
                continue;
            bool nearMain = std::fabs(x - mainX) <= 1.5, nearAnti = std::fabs(x - antiX) <= 1.5;
            onMain |= nearMain;
            onAnti |= nearAnti;
            if (!nearMain && !nearAnti)
                shape.offDiagonal++;
        }
        shape.rowsMissingMain += !onMain;
        shape.rowsMissingAnti += !onAnti;
    }
    return shape;
}

}  // namespace

TEST(SystemFonts, MarlettIsThereForTheCaptionButtons)
{
    LOGFONTA wanted = {};
    wanted.lfCharSet = DEFAULT_CHARSET;
    strcpy(wanted.lfFaceName, "Marlett");
    std::vector<std::string> faces;
    HDC screen = GetDC(NULL);
    EnumFontFamiliesExA(screen, &wanted, CollectFace, (LPARAM)&faces, 0);
    ReleaseDC(NULL, screen);
    ASSERT_FALSE(faces.empty()) << "EnumFontFamiliesEx finds no \"Marlett\": the prefix lacks the font "
                                   "(tools/wine-fonts, Debian package fonts-wine)";
    for (const std::string &face : faces)
        EXPECT_EQ(face, "Marlett");
}

using CaptionButtons = ProgramTest;

TEST_F(CaptionButtons, CloseButtonIsDrawnAsACross)
{
    HWND main = WaitForWindow("MainWndClass", "Lumevra");
    ASSERT_TRUE(main != NULL);
    RunOnGuiThread([main] { RedrawWindow(main, NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW); });
    SyncGui();

    /* The close button is the rightmost square of the caption bar. */
    TITLEBARINFO title = {};
    title.cbSize = sizeof title;
    ASSERT_TRUE(GetTitleBarInfo(main, &title));
    RECT bar = title.rcTitleBar;
    RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    IntersectRect(&bar, &bar, &screen);
    int side = bar.bottom - bar.top;
    ASSERT_GE(side, 10) << "no caption bar on the screen";
    RECT button = {bar.right - side, bar.top, bar.right, bar.bottom};

    std::vector<DWORD> pixels = ScreenPixels(button);
    GlyphShape shape = MeasureGlyph(GlyphInk(pixels, side, side), side, side);

    SCOPED_TRACE(testing::Message() << "glyph " << shape.width << "x" << shape.height << ", " << shape.pixels
                                    << " pixels, " << shape.offDiagonal << " off both diagonals");
    ASSERT_GE(shape.width, 5) << "no glyph drawn in the close button";
    ASSERT_GE(shape.height, 5) << "no glyph drawn in the close button";
    EXPECT_LE(abs(shape.width - shape.height), 2) << "the glyph is not square, as a cross is";
    EXPECT_LE(shape.offDiagonal * 10, shape.pixels) << "the glyph has strokes that are not diagonals (a letter?)";
    EXPECT_EQ(shape.rowsMissingMain, 0) << "the diagonal from the top left is not drawn through";
    EXPECT_EQ(shape.rowsMissingAnti, 0) << "the diagonal from the top right is not drawn through";
    if (HasFailure())
        SaveScreenshot("CloseButtonIsDrawnAsACross");
}
