#include <QColor>
#include <QHash>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "app/rtf/rtf.h"
#include "base/cp1252.h"

namespace cv612::rtf {

namespace {

// Font sizes are kept within 1 and 400 points.
constexpr int kMinHalfPoints = 2;
constexpr int kMaxHalfPoints = 800;
// A longer control word is not one of ours (the format allows 32 letters).
constexpr int kMaxWordLength = 32;

enum class Dest { Text, FontTable, ColorTable, Skip };

struct CharState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int font = -1;  // font table number, -1 the default font
    int halfPoints = 24;
    int colour = 0;  // colour table index, 0 the automatic colour
    bool operator==(const CharState&) const = default;
};

// Paragraph formatting, twips.
struct ParaState {
    int left = 0;
    int right = 0;
    int first = 0;  // first-line indent, relative to `left`
    int before = 0;
    int after = 0;
    int align = 0;  // 0 left, 1 centre, 2 right, 3 justified
    bool operator==(const ParaState&) const = default;
};

// Paragraph indents and spaces are kept within 0 and 22 inches (the first
// line may go left of the indent).
constexpr int kMaxTwips = 31680;

struct Group {
    CharState ch;
    ParaState para;
    Dest dest = Dest::Text;
    int uc = 1;  // fallback characters after \uN
};

int HexValue(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

class Reader {
public:
    Reader(QByteArrayView bytes, QTextDocument& doc) : p_(bytes.data()), end_(bytes.data() + bytes.size()), cursor_(&doc) {}

    ReadResult Run() {
        // The whole text goes in as one edit. Outside an edit, Qt places the
        // cursor again after every insertion, measuring the paragraph it is
        // in from its start: a paragraph of many runs of formatting would
        // take time that grows with the square of its runs.
        cursor_.beginEditBlock();
        ReadResult r = Read();
        cursor_.endEditBlock();
        return r;
    }

private:
    ReadResult Read() {
        ReadResult r;
        groups_.reserve(16);
        groups_.push_back(Group{});
        // The opening brace of the document itself.
        ++p_;
        depth_ = 1;
        while (p_ < end_ && depth_ > 0) {
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '{') {
                ++p_;
                if (depth_ >= kMaxGroupDepth) {
                    r.error = QStringLiteral("the rich text is nested more than %1 groups deep").arg(kMaxGroupDepth);
                    return r;
                }
                groups_.push_back(groups_.back());
                ++depth_;
                // A group opening "\*" is an ignorable destination.
                if (end_ - p_ >= 2 && p_[0] == '\\' && p_[1] == '*') groups_.back().dest = Dest::Skip;
            } else if (c == '}') {
                ++p_;
                EndGroup();
            } else if (c == '\\') {
                ++p_;
                ControlSequence();
            } else {
                ++p_;
                if (c == '\r' || c == '\n') continue;
                Character(c == '\t' ? u'\t' : Cp1252ToUnicode(c), (c < 0x20 && c != '\t') || c == 0x7F);
            }
        }
        Flush();
        EndBlock();
        r.ok = true;
        return r;
    }

    Group& G() { return groups_.back(); }

    void EndGroup() {
        // A surplus closing brace at the top closes nothing.
        if (groups_.size() <= 1) {
            depth_ = 0;
            return;
        }
        const Group closed = groups_.back();
        groups_.pop_back();
        --depth_;
        if (closed.dest == Dest::FontTable && G().dest != Dest::FontTable) fontName_.clear();
        skipFallback_ = 0;
    }

    // A text character, or a control character of the source (ignored).
    void Character(char16_t ch, bool control) {
        if (skipFallback_ > 0) {
            --skipFallback_;
            return;
        }
        if (control) return;
        Emit(ch);
    }

    void Emit(char16_t ch) {
        // Control characters are no text; the characters the document keeps
        // for its own structure (frame marks, noncharacters) are replaced; a
        // paragraph separator ends the paragraph.
        if ((ch < 0x20 && ch != u'\t') || ch == 0x7F) return;
        if (ch == 0x2029) return Paragraph();
        if ((ch >= 0xFDD0 && ch <= 0xFDEF) || ch == 0xFFFE || ch == 0xFFFF) ch = 0xFFFD;
        switch (G().dest) {
            case Dest::Text:
                if (!(G().ch == runState_)) {
                    Flush();
                    runState_ = G().ch;
                }
                run_.append(QChar(ch));
                break;
            case Dest::FontTable:
                if (ch == u';') {
                    if (fontNumber_ >= 0) fonts_.insert(fontNumber_, fontName_.trimmed());
                    fontName_.clear();
                } else if (fontName_.size() < 256) {
                    fontName_.append(QChar(ch));
                }
                break;
            case Dest::ColorTable:
                if (ch == u';') {
                    colours_.push_back(colourSet_ ? QColor(red_, green_, blue_) : QColor());
                    red_ = green_ = blue_ = 0;
                    colourSet_ = false;
                }
                break;
            case Dest::Skip: break;
        }
    }

    // After the backslash.
    void ControlSequence() {
        if (p_ >= end_) return;
        const unsigned char c = static_cast<unsigned char>(*p_);
        if (!IsLetter(c)) {
            ++p_;
            Symbol(c);
            return;
        }
        char word[kMaxWordLength + 1];
        int len = 0;
        bool tooLong = false;
        while (p_ < end_ && IsLetter(static_cast<unsigned char>(*p_))) {
            if (len < kMaxWordLength) {
                word[len++] = *p_;
            } else {
                tooLong = true;
            }
            ++p_;
        }
        bool hasParam = false;
        bool negative = false;
        std::int64_t param = 0;
        if (p_ < end_ && *p_ == '-' && end_ - p_ >= 2 && p_[1] >= '0' && p_[1] <= '9') {
            negative = true;
            ++p_;
        }
        while (p_ < end_ && *p_ >= '0' && *p_ <= '9') {
            hasParam = true;
            if (param < 100000000000LL) param = param * 10 + (*p_ - '0');
            ++p_;
        }
        // One blank ends the word and belongs to it.
        if (p_ < end_ && *p_ == ' ') ++p_;
        if (tooLong) return Counted();
        param = std::clamp<std::int64_t>(negative ? -param : param, INT32_MIN, INT32_MAX);
        Word(std::string_view(word, static_cast<std::size_t>(len)), hasParam, static_cast<int>(param));
    }

    // A control word or symbol inside the fallback of \uN counts as one of
    // its characters.
    void Counted() {
        if (skipFallback_ > 0) --skipFallback_;
    }

    void Symbol(unsigned char c) {
        switch (c) {
            case '\\':
            case '{':
            case '}': Character(c, false); return;
            case '~': Character(0x00A0, false); return;
            case '_': Character(0x2011, false); return;
            case '\'': {
                if (end_ - p_ >= 2) {
                    const int hi = HexValue(static_cast<unsigned char>(p_[0]));
                    const int lo = HexValue(static_cast<unsigned char>(p_[1]));
                    if (hi >= 0 && lo >= 0) {
                        p_ += 2;
                        const unsigned char b = static_cast<unsigned char>(hi * 16 + lo);
                        Character(Cp1252ToUnicode(b), false);
                        return;
                    }
                }
                // A cut-off \'h: nothing.
                p_ = std::min(end_, p_ + (p_ < end_ && HexValue(static_cast<unsigned char>(*p_)) >= 0 ? 1 : 0));
                Counted();
                return;
            }
            case '\r':
            case '\n': Paragraph(); return;
            default: Counted(); return;  // \- \* \: \| and the like
        }
    }

    void Paragraph() {
        if (skipFallback_ > 0) {
            --skipFallback_;
            return;
        }
        if (G().dest == Dest::Text) {
            EndBlock();
            if (!(G().ch == runState_)) {
                Flush();
                runState_ = G().ch;
            }
            run_.append(QChar::ParagraphSeparator);
        }
    }

    // The paragraph that ends takes the paragraph formatting in effect now.
    // Paragraphs of one formatting go in as one run; the cursor's block gets
    // a new format only where it changes, and the blocks after it inherit it.
    void EndBlock() {
        const ParaState& p = G().para;
        if (p == blockState_) return;
        Flush();
        QTextBlockFormat f;
        f.setLeftMargin(p.left / 15.0);
        f.setRightMargin(p.right / 15.0);
        f.setTextIndent(p.first / 15.0);
        f.setTopMargin(p.before / 15.0);
        f.setBottomMargin(p.after / 15.0);
        f.setAlignment(p.align == 1   ? Qt::AlignHCenter
                       : p.align == 2 ? Qt::AlignRight
                       : p.align == 3 ? Qt::AlignJustify
                                      : Qt::AlignLeft);
        cursor_.setBlockFormat(f);
        blockState_ = p;
    }

    void Word(std::string_view w, bool hasParam, int n) {
        CharState& ch = G().ch;
        const bool on = !hasParam || n != 0;
        if (w == "par" || w == "sect" || w == "page" || w == "row") return Paragraph();
        if (w == "line") return Character(QChar::LineSeparator, false);
        if (w == "tab" || w == "cell") return Character(u'\t', false);
        if (w == "u") {
            // Inside the fallback of the one before, it is a fallback character.
            if (skipFallback_ > 0) {
                --skipFallback_;
                return;
            }
            const char16_t unit = static_cast<char16_t>(static_cast<std::uint16_t>(n < 0 ? n + 65536 : n));
            if (G().dest != Dest::Skip) Emit(unit);
            skipFallback_ = G().uc;
            return;
        }
        if (skipFallback_ > 0) {
            --skipFallback_;
            return;
        }
        ParaState& para = G().para;
        if (w == "pard") {
            para = ParaState{};
        } else if (w == "li") {
            para.left = std::clamp(n, 0, kMaxTwips);
        } else if (w == "ri") {
            para.right = std::clamp(n, 0, kMaxTwips);
        } else if (w == "fi") {
            para.first = std::clamp(n, -kMaxTwips, kMaxTwips);
        } else if (w == "sb") {
            para.before = std::clamp(n, 0, kMaxTwips);
        } else if (w == "sa") {
            para.after = std::clamp(n, 0, kMaxTwips);
        } else if (w == "ql") {
            para.align = 0;
        } else if (w == "qc") {
            para.align = 1;
        } else if (w == "qr") {
            para.align = 2;
        } else if (w == "qj") {
            para.align = 3;
        } else if (w == "b") {
            ch.bold = on;
        } else if (w == "i") {
            ch.italic = on;
        } else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" || w == "ulth") {
            ch.underline = on;
        } else if (w == "ulnone") {
            ch.underline = false;
        } else if (w == "plain") {
            const int font = defaultFont_;
            ch = CharState{};
            ch.font = font;
        } else if (w == "f") {
            if (G().dest == Dest::FontTable) {
                fontNumber_ = n;
                fontName_.clear();
            } else {
                ch.font = n;
            }
        } else if (w == "fs") {
            ch.halfPoints = std::clamp(hasParam ? n : 24, kMinHalfPoints, kMaxHalfPoints);
        } else if (w == "cf") {
            ch.colour = std::max(0, n);
        } else if (w == "uc") {
            G().uc = std::clamp(n, 0, 10);
        } else if (w == "deff") {
            defaultFont_ = n;
            if (groups_.size() == 1) ch.font = n;
        } else if (w == "fonttbl") {
            G().dest = Dest::FontTable;
        } else if (w == "colortbl") {
            G().dest = Dest::ColorTable;
        } else if (w == "red" || w == "green" || w == "blue") {
            const int v = std::clamp(n, 0, 255);
            (w == "red" ? red_ : w == "green" ? green_ : blue_) = v;
            colourSet_ = true;
        } else if (w == "bin") {
            // Binary data: skipped whole, never read as text.
            const std::int64_t left = end_ - p_;
            p_ += std::clamp<std::int64_t>(n, 0, left);
        } else if (w == "emdash") {
            Emit(0x2014);
        } else if (w == "endash") {
            Emit(0x2013);
        } else if (w == "bullet") {
            Emit(0x2022);
        } else if (w == "lquote") {
            Emit(0x2018);
        } else if (w == "rquote") {
            Emit(0x2019);
        } else if (w == "ldblquote") {
            Emit(0x201C);
        } else if (w == "rdblquote") {
            Emit(0x201D);
        } else if (IsSkippedDestination(w)) {
            G().dest = Dest::Skip;
        }
        // Any other word: skipped.
    }

    static bool IsSkippedDestination(std::string_view w) {
        static constexpr std::string_view kSkipped[] = {
            "info",      "stylesheet", "pict",        "header",    "headerl",  "headerr",  "headerf",
            "footer",    "footerl",    "footerr",     "footerf",   "object",   "fldinst",  "xe",
            "tc",        "listtable",  "listoverridetable", "rsidtbl", "generator", "themedata",
            "colorschememapping", "latentstyles", "datastore", "filetbl", "revtbl", "pntext", "pntxta",
            "pntxtb",    "footnote",   "annotation",  "atnid",     "author",   "operator", "title",
            "subject",   "keywords",   "comment",     "doccomm",   "company",  "bkmkstart", "bkmkend",
            "nonshppict", "shppict",   "mmathPr",     "xmlnstbl",  "wgrffmtfilter", "pgdsctbl"};
        return std::find(std::begin(kSkipped), std::end(kSkipped), w) != std::end(kSkipped);
    }

    QTextCharFormat Format(const CharState& s) {
        QTextCharFormat f;
        f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(s.italic);
        f.setFontUnderline(s.underline);
        f.setFontPointSize(s.halfPoints / 2.0);
        const auto font = fonts_.constFind(s.font);
        if (font != fonts_.constEnd() && !font->isEmpty()) f.setFontFamilies(QStringList{*font});
        if (s.colour > 0 && static_cast<std::size_t>(s.colour) < colours_.size() && colours_[s.colour].isValid())
            f.setForeground(colours_[s.colour]);
        return f;
    }

    void Flush() {
        if (run_.isEmpty()) return;
        // An unpaired half of a surrogate pair is no character.
        for (qsizetype k = 0; k < run_.size(); ++k) {
            const QChar c = run_.at(k);
            if (c.isHighSurrogate() && k + 1 < run_.size() && run_.at(k + 1).isLowSurrogate()) {
                ++k;
            } else if (c.isSurrogate()) {
                run_[k] = QChar::ReplacementCharacter;
            }
        }
        cursor_.insertText(run_, Format(runState_));
        run_.clear();
    }

    const char* p_;
    const char* end_;
    QTextCursor cursor_;
    std::vector<Group> groups_;
    int depth_ = 0;
    int skipFallback_ = 0;
    int defaultFont_ = -1;

    QString run_;
    CharState runState_;
    ParaState blockState_;

    QHash<int, QString> fonts_;
    int fontNumber_ = -1;
    QString fontName_;
    std::vector<QColor> colours_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colourSet_ = false;
};

}  // namespace

bool LooksLikeRtf(QByteArrayView bytes) { return bytes.startsWith("{\\rtf"); }

ReadResult ReadRtf(QByteArrayView bytes, QTextDocument& doc) {
    doc.clear();
    if (!LooksLikeRtf(bytes)) {
        ReadResult r;
        r.error = QStringLiteral("the file is not rich text (it does not start with {\\rtf)");
        return r;
    }
    // Reading is no edit to undo (and the undo record would cost more time
    // than the reading itself).
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    ReadResult r;
    {
        Reader reader(bytes, doc);
        r = reader.Run();
    }
    if (!r.ok) doc.clear();
    doc.setUndoRedoEnabled(undo);
    return r;
}

}  // namespace cv612::rtf
