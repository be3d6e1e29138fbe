#pragma once

#include <QString>
#include <compare>

namespace tandelo {

class ProtocolVersion {
public:
    ProtocolVersion(int major, int minor);

    // The version every message and descriptor of this system carries: 1.0.
    static ProtocolVersion current() { return ProtocolVersion(1, 0); }

    // Throws ProtocolException "Invalid protocol version: \"<text>\"".
    static ProtocolVersion parse(const QString& text);

    int major() const { return major_; }
    int minor() const { return minor_; }
    QString toString() const;
    int compareTo(const ProtocolVersion& other) const;

    bool operator==(const ProtocolVersion& other) const = default;
    std::strong_ordering operator<=>(const ProtocolVersion& other) const = default;

private:
    int major_;
    int minor_;
};

} // namespace tandelo
