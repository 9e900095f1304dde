#pragma once

#include <QByteArray>
#include <QJsonParseError>
#include <QJsonValue>
#include <QString>
#include <QStringView>
#include <QVector>

#include <cstdint>

// A JSON text read once, in one pass over its bytes, into a flat list of nodes in document
// order ("the tape"). Nothing is converted while reading: a string node points at its bytes in
// the text, and a record turns only the fields it reads into Qt values (JsonFields over a tape
// node). This is what a page of the service's answers is read through: building a
// QJsonDocument first would convert every key and value into Qt's own JSON containers before a
// record looks at any of them.
//
// The text is accepted and rejected exactly as QJsonDocument::fromJson accepts and rejects it
// (the same grammar, the same leniencies: a leading UTF-8 byte order mark, raw control
// characters in strings, any character after a backslash, numbers as Qt scans them; nesting up
// to 1,024 levels; UTF-8 checked), and every value reads as the QJsonValue fromJson would give.
// A key given twice reads as its last value, as in a QJsonObject.
class JsonTape
{
public:
    enum class Kind : std::uint8_t { Null, False, True, Integer, Real, String, Array, Object };

    struct Node
    {
        Kind kind = Kind::Null;
        bool escaped = false;   // a string holding backslash escapes
        std::uint32_t start = 0;  // string: its first byte after the quote; container: its bracket
        std::uint32_t length = 0; // string: its bytes before the closing quote; container: through its closing bracket
        std::uint32_t next = 0;   // the node after this value and everything inside it
        union {
            qint64 integer;
            double real;
        };
        Node() : integer(0) {}
    };

    static constexpr int kMaxDepth = 1024;

    // Reads a JSON text (an object or an array at the top, as fromJson wants). On failure the
    // tape is empty and error (when given) says why and where, as fromJson would.
    bool read(const QByteArray& text, QJsonParseError* error = nullptr);

    bool isEmpty() const { return m_nodes.isEmpty(); }
    const QByteArray& text() const { return m_text; }
    const Node& node(std::uint32_t index) const { return m_nodes[index]; }
    std::uint32_t size() const { return std::uint32_t(m_nodes.size()); }

    // The text of a string node.
    QString string(std::uint32_t index) const;
    // Whether a string node's text equals an ASCII key.
    bool stringEquals(std::uint32_t index, QStringView key) const;
    // Whether two string nodes hold the same text.
    bool sameString(std::uint32_t a, std::uint32_t b) const;
    // The node as the QJsonValue fromJson gives for it.
    QJsonValue value(std::uint32_t index) const;

private:
    class Reader;

    QByteArray m_text;
    QVector<Node> m_nodes;
};
