/*
 * Reads the English .ts source with QXmlStreamReader and checks that every live message has a
 * finished translation keeping its source's placeholders and line breaks. readTranslations walks
 * the start elements, opening an Entry at each message and filling its source and translation
 * through elementText. kept reduces a text to its sorted placeholders followed by its counts of
 * "\n" and "\r". Two texts therefore compare equal when their arguments appear in a different
 * order but are the same set with the same number of breaks.
 */
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {
struct Entry {
    QString context;
    QString source;
    QString translation;
    QString state;  // "unfinished"; "vanished" or "obsolete" for a text the code no longer has
};

// The text of a <source> or <translation>: lupdate writes a carriage return as <byte value="xd"/>.
QString elementText(QXmlStreamReader& xml)
{
    // The element's name is kept so the loop stops at its own end tag, not at the end of a nested
    // byte element.
    const QString element = xml.name().toString();
    QString text;
    while (xml.readNext() != QXmlStreamReader::Invalid) {
        if (xml.isEndElement() && xml.name() == element)
            break;
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == u"byte")
            text += QChar(xml.attributes().value(QLatin1String("value")).toUInt(nullptr, 16));
    }
    return text;
}

std::vector<Entry> readTranslations(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Entry> entries;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // A context's name comes before its messages, so every new Entry takes the context read
        // last.
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            entries.push_back({.context = context});
        } else if (xml.name() == u"source") {
            entries.back().source = elementText(xml);
        } else if (xml.name() == u"translation") {
            // The type attribute must be read before elementText moves the reader past the start
            // tag; an empty type means finished.
            entries.back().state = xml.attributes().value(QLatin1String("type")).toString();
            entries.back().translation = elementText(xml);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return entries;
}

// What a translation must keep of its source: the arguments (%1, %s, the decoder's %i/%o) and the
// line breaks the messages are built with.
QStringList kept(const QString& text)
{
    // Static, so the pattern is compiled once; it matches %1, %12, %s, %i and %o.
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|[sio])"));
    QStringList parts;
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text))
        parts << m.captured();
    parts.sort();
    // For example, "%2 of %1\n" gives "%1", "%2", "1", "0": the placeholders are sorted, then one
    // "\n" and no "\r".
    parts << QString::number(text.count(u'\n')) << QString::number(text.count(u'\r'));
    return parts;
}
}  // namespace

TEST(EnglishTranslation, EveryTextIsTranslatedAndKeepsItsArgumentsAndLineBreaks)
{
    const std::vector<Entry> entries =
        readTranslations(QStringLiteral(VELTRASOND_SOURCE_DIR "/translations/veltrasond_en.ts"));
    // A lower bound, so a parse that finds only a few entries cannot pass by checking almost
    // nothing.
    EXPECT_GT(entries.size(), 800u);
    for (const Entry& e : entries) {
        if (e.state == QLatin1String("vanished") || e.state == QLatin1String("obsolete"))
            continue;
        const std::string where = (e.context + QStringLiteral(": ") + e.source).toStdString();
        // Finished means no type attribute and a non-empty translation.
        EXPECT_TRUE(e.state.isEmpty() && !e.translation.isEmpty()) << where;
        EXPECT_EQ(kept(e.translation), kept(e.source)) << where;
    }
}
