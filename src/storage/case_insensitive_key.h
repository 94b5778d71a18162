#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

// A search key that UTF-8 cells are compared with, ignoring case: a cell matches when, as a
// QString, it has the key's length and compares equal with Qt::CaseInsensitive. ASCII cells
// against an ASCII key are compared on their bytes, which gives the same result without
// converting each cell.
class TCaseInsensitiveKey {
public:
    explicit TCaseInsensitiveKey(const QString& key);
    bool matches(std::string_view cell) const;

private:
    bool matchesAsText(std::string_view cell) const;

    QString fkey;
    QByteArray fasciilower;  // the key lower-cased, when it is plain ASCII
    bool fascii = false;
};
