// SPDX-License-Identifier: MIT
#include <QAbstractButton>
#include <QApplication>
#include <QGlyphRun>
#include <QLabel>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QToolTip>
#include <set>

#include "tests/qt/WindowFixture.h"

// Every text of the window can be drawn with the fonts installed: each character gets a
// real glyph from the font that Qt picks for it, the control's own or a fallback, rather
// than the empty box of a missing one. The Debian package test runs this suite with
// fontconfig limited to the fonts the package brings, where a missing Japanese font would
// turn every caption into boxes.
namespace {

// The characters of `text` for which Qt, laying it out in `font` with its fallbacks, finds
// no glyph: glyph 0, the font's box for missing characters, or a glyph with no outline.
QString MissingGlyphs(const QString& text, const QFont& font) {
    QString missing;
    std::set<char32_t> seen;
    for (const char32_t character : text.toUcs4()) {
        if (QChar::isSpace(character) || !seen.insert(character).second) continue;
        const QString alone = QString::fromUcs4(&character, 1);
        QTextLayout layout(alone, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        int drawn = 0;
        int boxes = 0;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QRawFont raw = run.rawFont();
            for (const quint32 glyph : run.glyphIndexes()) {
                const bool real = raw.isValid() && glyph != 0 && !raw.pathForGlyph(glyph).isEmpty();
                (real ? drawn : boxes) += 1;
            }
        }
        if (drawn == 0 || boxes > 0) missing += alone;
    }
    return missing;
}

struct WindowText {
    std::string name;
    QString text;
    QFont font;
};

class WindowTexts : public WindowTest {
protected:
    // Every text that the window shows, in the font it is shown in. The title is drawn by
    // the window manager, with a font of its own from the same fontconfig; the application
    // font stands in for it.
    std::vector<WindowText> Texts() const {
        std::vector<WindowText> texts;
        for (int index = 0; index < 3; ++index) {
            const QAbstractButton& button = window->Option1(index);
            const std::string name = "Option1_" + std::to_string(index);
            texts.push_back({name + " caption", button.text(), button.font()});
            texts.push_back({name + " tooltip", button.toolTip(), QToolTip::font()});
        }
        texts.push_back({"Picture1 tooltip", window->Picture1().toolTip(), QToolTip::font()});
        texts.push_back({"Label1", window->Label1().text(), window->Label1().font()});
        for (const QString& title : {QStringLiteral("図形の交差判定"), Intersecting, Apart}) {
            texts.push_back({"title " + title.toStdString(), title, QApplication::font()});
        }
        texts.push_back(
            {"message box", QStringLiteral("エラー"), QApplication::font("QMessageBox")});
        return texts;
    }
};

TEST_F(WindowTexts, EveryCharacterHasAGlyph) {
    for (const WindowText& shown : Texts()) {
        SCOPED_TRACE(shown.name);
        ASSERT_FALSE(shown.text.isEmpty());
        const QString missing = MissingGlyphs(shown.text, shown.font);
        EXPECT_TRUE(missing.isEmpty())
            << missing.size() << " characters have no glyph in "
            << shown.font.family().toStdString() << " or its fallbacks: " << missing.toStdString();
    }
}

// The check itself tells a missing glyph: a private-use character that no font covers is
// reported, and the letter beside it is not. (The package test also runs the suite with
// DejaVu alone, where every Japanese character must be reported.)
TEST_F(WindowTexts, ReportsACharacterThatNoFontHas) {
    const QString unassigned = QString::fromUcs4(U"\U0010FFFD", 1);
    EXPECT_EQ(MissingGlyphs(QStringLiteral("A") + unassigned, QApplication::font()), unassigned);
}

}  // namespace
