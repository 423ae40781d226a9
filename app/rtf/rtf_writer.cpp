#include <QColor>
#include <QHash>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFragment>

#include <cmath>
#include <vector>

#include "app/rtf/rtf.h"

namespace cv612::rtf {

namespace {

// The formatting of one run as the file states it.
struct RunFormat {
    int font = 0;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int colour = 0;  // 0 automatic
    bool operator==(const RunFormat&) const = default;
};

QString FamilyOf(const QTextCharFormat& f, const QFont& fallback) {
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty()) return families.first();
    return fallback.family();
}

// A font name as the font table can hold it.
QByteArray TableName(const QString& family) {
    QByteArray out;
    for (QChar c : family) {
        const char16_t u = c.unicode();
        if (u == ';' || u == '{' || u == '}' || u == '\\' || u < 0x20) continue;
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else {
            out += "\\u" + QByteArray::number(static_cast<qint16>(u)) + '?';
        }
    }
    return out.isEmpty() ? QByteArray("Courier New") : out;
}

void AppendNumber(QByteArray& out, const char* word, int n) {
    out += word;
    out += QByteArray::number(n);
}

// The paragraph formatting as the file states it, twips.
struct ParaFormat {
    int left = 0, right = 0, first = 0, before = 0, after = 0;
    int align = 0;  // 0 left, 1 centre, 2 right, 3 justified
    bool operator==(const ParaFormat&) const = default;
};

int Twips(qreal pixels) { return static_cast<int>(std::lround(pixels * 15)); }

ParaFormat ParaOf(const QTextBlockFormat& f) {
    ParaFormat p;
    p.left = Twips(f.leftMargin());
    p.right = Twips(f.rightMargin());
    p.first = Twips(f.textIndent());
    p.before = Twips(f.topMargin());
    p.after = Twips(f.bottomMargin());
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    p.align = a & Qt::AlignHCenter ? 1 : a & Qt::AlignRight ? 2 : a & Qt::AlignJustify ? 3 : 0;
    return p;
}

class Writer {
public:
    explicit Writer(const QTextDocument& doc) : doc_(doc), defaultFont_(doc.defaultFont()) {}

    QByteArray Run() {
        // First pass: the fonts and colours in use, numbered in order of use.
        for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) Collect(it.fragment().charFormat());
        }
        if (fontNames_.empty()) FontIndex(defaultFont_.family());

        QByteArray out;
        out.reserve(doc_.characterCount() + 64 * doc_.blockCount() + 256);
        out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
        for (std::size_t k = 0; k < fontNames_.size(); ++k) {
            out += "{\\f" + QByteArray::number(static_cast<int>(k)) + "\\fnil " + TableName(fontNames_[k]) + ";}";
        }
        out += "}";
        if (!colours_.empty()) {
            out += "{\\colortbl ;";
            for (const QColor& c : colours_) {
                out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
                       QByteArray::number(c.blue()) + ";";
            }
            out += "}";
        }
        out += "\r\n\\pard\\plain";
        bool stated = false;  // no run format written yet
        RunFormat current;
        ParaFormat para;
        bool first = true;
        for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
            if (!first) out += "\\par\r\n";
            first = false;
            // Paragraph formatting holds until the next \pard.
            const ParaFormat p = ParaOf(b.blockFormat());
            if (!(p == para)) {
                out += "\\pard";
                if (p.left) AppendNumber(out, "\\li", p.left);
                if (p.right) AppendNumber(out, "\\ri", p.right);
                if (p.first) AppendNumber(out, "\\fi", p.first);
                if (p.before) AppendNumber(out, "\\sb", p.before);
                if (p.after) AppendNumber(out, "\\sa", p.after);
                if (p.align) out += p.align == 1 ? "\\qc" : p.align == 2 ? "\\qr" : "\\qj";
                out += ' ';
                para = p;
            }
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment frag = it.fragment();
                const RunFormat f = Of(frag.charFormat());
                if (!stated || !(f == current)) {
                    State(out, f, stated ? &current : nullptr);
                    current = f;
                    stated = true;
                }
                Text(out, frag.text());
            }
        }
        out += "}";
        return out;
    }

private:
    int FontIndex(const QString& given) {
        // The name as the table can hold it and a reader gives it back: no
        // table punctuation or control characters, no blanks around it.
        QString family;
        for (QChar c : given) {
            const char16_t u = c.unicode();
            if (u == ';' || u == '{' || u == '}' || u == '\\' || u < 0x20) continue;
            family += c;
        }
        family = family.trimmed();
        if (family.isEmpty()) family = QStringLiteral("Courier New");
        const auto it = fontIndex_.constFind(family);
        if (it != fontIndex_.constEnd()) return *it;
        const int k = static_cast<int>(fontNames_.size());
        fontNames_.push_back(family);
        fontIndex_.insert(family, k);
        return k;
    }

    int ColourIndex(const QTextCharFormat& f) {
        if (f.foreground().style() == Qt::NoBrush) return 0;
        const QRgb rgb = f.foreground().color().rgb() & 0xFFFFFFu;
        const auto it = colourIndex_.constFind(rgb);
        if (it != colourIndex_.constEnd()) return *it;
        colours_.push_back(f.foreground().color());
        const int k = static_cast<int>(colours_.size());
        colourIndex_.insert(rgb, k);
        return k;
    }

    void Collect(const QTextCharFormat& f) {
        FontIndex(FamilyOf(f, defaultFont_));
        ColourIndex(f);
    }

    RunFormat Of(const QTextCharFormat& f) {
        RunFormat r;
        r.font = FontIndex(FamilyOf(f, defaultFont_));
        double points = f.fontPointSize();
        if (points <= 0) points = defaultFont_.pointSizeF() > 0 ? defaultFont_.pointSizeF() : 12;
        r.halfPoints = std::max(1, static_cast<int>(std::lround(points * 2)));
        r.bold = f.fontWeight() >= QFont::DemiBold;
        r.italic = f.fontItalic();
        r.underline = f.fontUnderline();
        r.colour = ColourIndex(f);
        return r;
    }

    // The control words that change `was` into `f` (all of them at first).
    static void State(QByteArray& out, const RunFormat& f, const RunFormat* was) {
        if (!was || was->font != f.font) AppendNumber(out, "\\f", f.font);
        if (!was || was->halfPoints != f.halfPoints) AppendNumber(out, "\\fs", f.halfPoints);
        if (!was || was->bold != f.bold) out += f.bold ? "\\b" : "\\b0";
        if (!was || was->italic != f.italic) out += f.italic ? "\\i" : "\\i0";
        if (!was || was->underline != f.underline) out += f.underline ? "\\ul" : "\\ulnone";
        if (!was || was->colour != f.colour) AppendNumber(out, "\\cf", f.colour);
        out += ' ';
    }

    static void Text(QByteArray& out, const QString& text) {
        for (QChar c : text) {
            const char16_t u = c.unicode();
            if (u == '\\' || u == '{' || u == '}') {
                out += '\\';
                out += static_cast<char>(u);
            } else if (u >= 0x20 && u < 0x7F) {
                out += static_cast<char>(u);
            } else if (u == '\t') {
                out += "\\tab ";
            } else if (u == QChar::LineSeparator || u == '\n' || u == QChar::ParagraphSeparator) {
                out += "\\line ";
            } else if (u < 0x20 || u == 0x7F) {
                // control characters are not text
            } else {
                out += "\\u";
                out += QByteArray::number(static_cast<qint16>(u));
                out += '?';
            }
        }
    }

    const QTextDocument& doc_;
    QFont defaultFont_;
    std::vector<QString> fontNames_;
    QHash<QString, int> fontIndex_;
    std::vector<QColor> colours_;
    QHash<QRgb, int> colourIndex_;
};

}  // namespace

QByteArray WriteRtf(const QTextDocument& doc) { return Writer(doc).Run(); }

}  // namespace cv612::rtf
