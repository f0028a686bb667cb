#pragma once

#include <QString>

namespace valtrena {

// The only error the program knows: it ends the running exercise and, once
// reported, the program itself.
class Failure {
public:
    enum class Kind { TypeMismatch, Overflow };

    static Failure typeMismatch(const QString &entry) { return {Kind::TypeMismatch, entry}; }
    static Failure overflow() { return {Kind::Overflow, {}}; }

    Kind kind() const { return m_kind; }
    // The text that could not be read as a number (type mismatch only).
    const QString &entry() const { return m_entry; }

private:
    Failure(Kind kind, QString entry)
        : m_kind(kind)
        , m_entry(std::move(entry))
    {
    }

    Kind m_kind;
    QString m_entry;
};

} // namespace valtrena
