#pragma once

#include <QString>

namespace valtrena {

// The only error the program knows: it ends the running exercise and, once
// reported, the program itself. It carries what the user needs to be told.
class Failure {
public:
    enum class Kind { TypeMismatch, Overflow };
    // What the value that did not fit was to become.
    enum class Type { Integer, Real };

    static Failure typeMismatch(const QString &entry) { return {Kind::TypeMismatch, entry, {}}; }
    // A number typed in that is too large for `type`.
    static Failure entryOverflow(const QString &entry, Type type)
    {
        return {Kind::Overflow, entry, {}, type};
    }
    // An operation written out, such as "182 × 182 = 33124", whose result
    // does not fit `type`.
    static Failure resultOverflow(const QString &operation, Type type)
    {
        return {Kind::Overflow, {}, operation, type};
    }

    Kind kind() const { return m_kind; }
    Type type() const { return m_type; }
    // The text typed in; empty when an operation failed.
    const QString &entry() const { return m_entry; }
    // The operation that overflowed; empty when an entry failed.
    const QString &operation() const { return m_operation; }

private:
    Failure(Kind kind, QString entry, QString operation, Type type = Type::Integer)
        : m_kind(kind)
        , m_type(type)
        , m_entry(std::move(entry))
        , m_operation(std::move(operation))
    {
    }

    Kind m_kind;
    Type m_type;
    QString m_entry;
    QString m_operation;
};

} // namespace valtrena
