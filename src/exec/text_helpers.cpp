#include "exec/text_helpers.h"

namespace {
template <typename Map>
QString mapEach(const QString& text, Map map)
{
    QString result = text;
    for (QChar& c : result)
        c = map(c.unicode());
    return result;
}
}  // namespace

QString UpperDE(const QString& text)
{
    return mapEach(text, [](char16_t c) -> QChar {
        if (c >= u'a' && c <= u'z')
            return QChar(c - u'a' + u'A');
        switch (c) {
        case u'ä': return QChar(u'Ä');
        case u'ö': return QChar(u'Ö');
        case u'ü': return QChar(u'Ü');
        default: return QChar(c);
        }
    });
}

QString LowerDE(const QString& text)
{
    return mapEach(text, [](char16_t c) -> QChar {
        if (c >= u'A' && c <= u'Z')
            return QChar(c - u'A' + u'a');
        switch (c) {
        case u'Ä': return QChar(u'ä');
        case u'Ö': return QChar(u'ö');
        case u'Ü': return QChar(u'ü');
        default: return QChar(c);
        }
    });
}
