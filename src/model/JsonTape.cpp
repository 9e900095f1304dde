#include "model/JsonTape.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The length of the well-formed UTF-8 sequence at p (its lead byte at or above 0x80), or 0:
// no overlong forms, no encoded surrogates, nothing above U+10FFFF.
int utf8SequenceLength(const uchar* p, const uchar* end)
{
    const uchar lead = p[0];
    int length = 0;
    uchar low = 0x80;
    uchar high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (end - p < length || p[1] < low || p[1] > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if (p[i] < 0x80 || p[i] > 0xBF)
            return 0;
    }
    return length;
}

// The character of one backslash escape at p (just after the backslash), and how many bytes it
// took; 0 bytes when it is not one. Qt's reader takes any other character after a backslash as
// itself, and so does this.
int readEscape(const char* p, const char* end, char32_t* character)
{
    if (p >= end)
        return 0;
    switch (*p) {
    case 'b': *character = 0x8; return 1;
    case 'f': *character = 0xC; return 1;
    case 'n': *character = 0xA; return 1;
    case 'r': *character = 0xD; return 1;
    case 't': *character = 0x9; return 1;
    case 'u': {
        if (end - p < 5)
            return 0;
        char32_t value = 0;
        for (int i = 1; i <= 4; ++i) {
            const int digit = hexDigit(p[i]);
            if (digit < 0)
                return 0;
            value = (value << 4) | char32_t(digit);
        }
        *character = value;
        return 5;
    }
    default:
        *character = uchar(*p);
        return 1;
    }
}

// A run of checked UTF-8 between escapes, as Qt's reader takes it: character by character, so a
// byte order mark at the run's start stays (U+FEFF). A string without escapes is read with
// QString::fromUtf8, which drops one at the very start, as Qt's reader does too.
QString utf8Run(const char* p, qsizetype length)
{
    if (length >= 3 && uchar(p[0]) == 0xEF && uchar(p[1]) == 0xBB && uchar(p[2]) == 0xBF)
        return QChar(0xFEFF) + utf8Run(p + 3, length - 3);
    return QString::fromUtf8(p, length);
}

} // namespace

class JsonTape::Reader
{
public:
    Reader(const QByteArray& text, QVector<Node>& nodes)
        : m_begin(text.constData())
        , m_p(text.constData())
        , m_end(text.constData() + text.size())
        , m_nodes(nodes)
    {
    }

    // The whole text: an optional byte order mark, one array or object, nothing but space after.
    bool readDocument()
    {
        if (m_end - m_p > 3 && uchar(m_p[0]) == 0xEF && uchar(m_p[1]) == 0xBB
            && uchar(m_p[2]) == 0xBF)
            m_p += 3;
        skipSpace();
        if (m_p >= m_end || (*m_p != '[' && *m_p != '{'))
            return fail(QJsonParseError::IllegalValue, m_p < m_end ? 1 : 0);
        if (!readContainer())
            return false;
        skipSpace();
        if (m_p < m_end)
            return fail(QJsonParseError::GarbageAtEnd);
        return true;
    }

    QJsonParseError::ParseError error = QJsonParseError::NoError;
    qsizetype errorOffset = 0;

private:
    bool fail(QJsonParseError::ParseError error, qsizetype ahead = 0)
    {
        if (this->error == QJsonParseError::NoError) {
            this->error = error;
            errorOffset = (m_p - m_begin) + ahead;
        }
        return false;
    }

    void skipSpace()
    {
        while (m_p < m_end && isJsonSpace(*m_p))
            ++m_p;
    }

    std::uint32_t offset(const char* p) const { return std::uint32_t(p - m_begin); }

    std::uint32_t push(Kind kind)
    {
        Node node;
        node.kind = kind;
        node.start = offset(m_p);
        m_nodes.append(node);
        return std::uint32_t(m_nodes.size() - 1);
    }

    void close(std::uint32_t index)
    {
        Node& node = m_nodes[index];
        node.next = std::uint32_t(m_nodes.size());
        node.length = offset(m_p) - node.start;
    }

    // At "[" or "{".
    bool readContainer()
    {
        if (++m_depth > kMaxDepth)
            return fail(QJsonParseError::DeepNesting, 1);
        const bool isArray = *m_p == '[';
        const std::uint32_t index = push(isArray ? Kind::Array : Kind::Object);
        ++m_p;
        const bool read = isArray ? readElements() : readMembers();
        if (!read)
            return false;
        close(index);
        --m_depth;
        return true;
    }

    // After "[": values separated by commas, then "]".
    bool readElements()
    {
        skipSpace();
        if (m_p >= m_end)
            return fail(QJsonParseError::UnterminatedArray);
        if (*m_p == ']') {
            ++m_p;
            return true;
        }
        for (;;) {
            skipSpace();
            if (m_p >= m_end)
                return fail(QJsonParseError::UnterminatedArray);
            if (!readValue())
                return false;
            skipSpace();
            if (m_p >= m_end)
                return fail(QJsonParseError::UnterminatedArray);
            const char token = *m_p++;
            if (token == ']')
                return true;
            if (token != ',') {
                --m_p;
                return fail(QJsonParseError::MissingValueSeparator);
            }
        }
    }

    // After "{": "key": value pairs separated by commas, then "}".
    bool readMembers()
    {
        skipSpace();
        if (m_p < m_end && *m_p == '}') {
            ++m_p;
            return true;
        }
        for (;;) {
            skipSpace();
            if (m_p >= m_end || *m_p != '"')
                return fail(QJsonParseError::UnterminatedObject);
            if (!readString())
                return false;
            skipSpace();
            if (m_p >= m_end || *m_p != ':')
                return fail(QJsonParseError::MissingNameSeparator);
            ++m_p;
            skipSpace();
            if (m_p >= m_end)
                return fail(QJsonParseError::UnterminatedObject);
            if (!readValue())
                return false;
            skipSpace();
            if (m_p >= m_end)
                return fail(QJsonParseError::UnterminatedObject);
            const char token = *m_p++;
            if (token == '}')
                return true;
            if (token != ',') {
                --m_p;
                return fail(QJsonParseError::UnterminatedObject);
            }
            skipSpace();
            if (m_p < m_end && *m_p == '}')
                return fail(QJsonParseError::MissingObject);
        }
    }

    bool readValue()
    {
        switch (*m_p) {
        case '[':
        case '{':
            return readContainer();
        case '"':
            return readString();
        case 'n':
            return readWord("null", Kind::Null);
        case 't':
            return readWord("true", Kind::True);
        case 'f':
            return readWord("false", Kind::False);
        case ']':
        case '}':
        case ',':
            return fail(QJsonParseError::MissingObject);
        default:
            return readNumber();
        }
    }

    bool readWord(const char* word, Kind kind)
    {
        const qsizetype length = qsizetype(qstrlen(word));
        // Qt's reader wants at least one byte after the word (the closing bracket, in any
        // accepted text); so does this, for the same answer on a cut text.
        if (m_end - m_p <= length)
            return fail(QJsonParseError::IllegalValue);
        if (memcmp(m_p, word, size_t(length)) != 0)
            return fail(QJsonParseError::IllegalValue);
        const std::uint32_t index = push(kind);
        m_p += length;
        m_nodes[index].next = index + 1;
        return true;
    }

    // A number as Qt's reader scans it: an optional minus, digits (a single 0 stops them), a
    // fraction, an exponent; the scanned text must then read as a 64-bit integer (when it has
    // no exponent and no fraction other than zeros) or as a finite double.
    bool readNumber()
    {
        const char* start = m_p;
        bool isInteger = true;
        if (m_p < m_end && *m_p == '-')
            ++m_p;
        if (m_p < m_end && *m_p == '0') {
            ++m_p;
        } else {
            while (m_p < m_end && isAsciiDigit(*m_p))
                ++m_p;
        }
        if (m_p < m_end && *m_p == '.') {
            ++m_p;
            while (m_p < m_end && isAsciiDigit(*m_p)) {
                isInteger = isInteger && *m_p == '0';
                ++m_p;
            }
        }
        if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
            isInteger = false;
            ++m_p;
            if (m_p < m_end && (*m_p == '-' || *m_p == '+'))
                ++m_p;
            while (m_p < m_end && isAsciiDigit(*m_p))
                ++m_p;
        }
        Node node;
        node.start = offset(start);
        node.length = std::uint32_t(m_p - start);
        node.next = std::uint32_t(m_nodes.size() + 1);
        // The common case, plain digits short enough not to overflow, is read here; the rest as
        // Qt reads it.
        const bool negative = *start == '-';
        const char* digits = negative ? start + 1 : start;
        if (m_p > digits && m_p - digits <= 18
            && std::all_of(digits, m_p, [](char c) { return isAsciiDigit(c); })) {
            qint64 value = 0;
            for (const char* p = digits; p < m_p; ++p)
                value = value * 10 + (*p - '0');
            node.kind = Kind::Integer;
            node.integer = negative ? -value : value;
            m_nodes.append(node);
            return true;
        }
        const QByteArray number = QByteArray::fromRawData(start, m_p - start);
        bool ok = false;
        if (isInteger) {
            node.integer = number.toLongLong(&ok);
            node.kind = Kind::Integer;
        }
        if (!ok) {
            const double real = number.toDouble(&ok);
            if (!ok) {
                m_p = start;
                return fail(QJsonParseError::IllegalNumber);
            }
            // A whole number within 64 bits is kept as an integer, as Qt's reader keeps it.
            constexpr double kTwoTo63 = 9223372036854775808.0;
            if (std::trunc(real) == real && real >= -kTwoTo63 && real < kTwoTo63) {
                node.kind = Kind::Integer;
                node.integer = qint64(real);
            } else {
                node.kind = Kind::Real;
                node.real = real;
            }
        }
        m_nodes.append(node);
        return true;
    }

    // At the opening quote.
    bool readString()
    {
        ++m_p;
        const std::uint32_t index = push(Kind::String);
        bool escaped = false;
        for (;;) {
            // The common case: plain ASCII up to the closing quote.
            while (m_p < m_end && *m_p != '"' && *m_p != '\\' && uchar(*m_p) < 0x80)
                ++m_p;
            if (m_p >= m_end)
                return fail(QJsonParseError::UnterminatedString);
            if (*m_p == '"')
                break;
            if (*m_p == '\\') {
                char32_t character = 0;
                const int taken = readEscape(m_p + 1, m_end, &character);
                if (taken == 0)
                    return fail(QJsonParseError::IllegalEscapeSequence);
                m_p += 1 + taken;
                escaped = true;
                continue;
            }
            const int taken = utf8SequenceLength(reinterpret_cast<const uchar*>(m_p),
                                                 reinterpret_cast<const uchar*>(m_end));
            if (taken == 0)
                return fail(QJsonParseError::IllegalUTF8String);
            m_p += taken;
        }
        Node& node = m_nodes[index];
        node.length = offset(m_p) - node.start;
        node.escaped = escaped;
        node.next = index + 1;
        ++m_p; // the closing quote
        if (m_p >= m_end)
            return fail(QJsonParseError::UnterminatedString);
        return true;
    }

    const char* m_begin;
    const char* m_p;
    const char* m_end;
    QVector<Node>& m_nodes;
    int m_depth = 0;
};

bool JsonTape::read(const QByteArray& text, QJsonParseError* error)
{
    m_nodes.clear();
    m_text.clear();
    if (text.size() >= qsizetype(std::numeric_limits<std::uint32_t>::max())) {
        if (error)
            *error = {0, QJsonParseError::DocumentTooLarge};
        return false;
    }
    // About one node for every 8 bytes of a typical answer.
    m_nodes.reserve(text.size() / 8 + 4);
    Reader reader(text, m_nodes);
    const bool read = reader.readDocument();
    if (!read)
        m_nodes.clear();
    else
        m_text = text;
    if (error) {
        error->error = reader.error;
        error->offset = int(reader.errorOffset);
    }
    return read;
}

QString JsonTape::string(std::uint32_t index) const
{
    const Node& node = m_nodes[index];
    const char* p = m_text.constData() + node.start;
    if (!node.escaped)
        return QString::fromUtf8(p, node.length);
    const char* end = p + node.length;
    QString text;
    text.reserve(node.length);
    while (p < end) {
        if (*p == '\\') {
            char32_t character = 0;
            p += 1 + readEscape(p + 1, end, &character);
            text.append(QChar(char16_t(character))); // an escape gives one UTF-16 unit at most
            continue;
        }
        // A run without escapes (checked UTF-8).
        const char* run = p;
        while (p < end && *p != '\\')
            ++p;
        text.append(utf8Run(run, p - run));
    }
    return text;
}

bool JsonTape::stringEquals(std::uint32_t index, QStringView key) const
{
    const Node& node = m_nodes[index];
    if (!node.escaped) {
        if (qsizetype(node.length) != key.size()) {
            // Only a key beyond ASCII can match bytes of another length.
            for (QChar c : key) {
                if (c.unicode() >= 0x80)
                    return string(index) == key;
            }
            return false;
        }
        const char* p = m_text.constData() + node.start;
        for (qsizetype i = 0; i < key.size(); ++i) {
            const uchar byte = uchar(p[i]);
            if (byte >= 0x80)
                return string(index) == key;
            if (byte != key[i].unicode())
                return false;
        }
        return true;
    }
    return string(index) == key;
}

bool JsonTape::sameString(std::uint32_t a, std::uint32_t b) const
{
    const Node& first = m_nodes[a];
    const Node& second = m_nodes[b];
    // Checked UTF-8 without escapes has one spelling per text.
    if (!first.escaped && !second.escaped)
        return first.length == second.length
               && memcmp(m_text.constData() + first.start, m_text.constData() + second.start,
                         first.length) == 0;
    return string(a) == string(b);
}

QJsonValue JsonTape::value(std::uint32_t index) const
{
    const Node& node = m_nodes[index];
    switch (node.kind) {
    case Kind::Null:
        return QJsonValue(QJsonValue::Null);
    case Kind::False:
        return QJsonValue(false);
    case Kind::True:
        return QJsonValue(true);
    case Kind::Integer:
        return QJsonValue(node.integer);
    case Kind::Real:
        return QJsonValue(node.real);
    case Kind::String:
        return QJsonValue(string(index));
    case Kind::Array: {
        QJsonArray array;
        for (std::uint32_t i = index + 1; i < node.next; i = m_nodes[i].next)
            array.append(value(i));
        return array;
    }
    case Kind::Object: {
        QJsonObject object; // a later equal key replaces the earlier one
        for (std::uint32_t i = index + 1; i < node.next; i = m_nodes[i + 1].next)
            object.insert(string(i), value(i + 1));
        return object;
    }
    }
    return QJsonValue(QJsonValue::Undefined);
}
