// The one error type of the engine's data readers and cipher: decoding, decryption, text and
// XML failures each carry a reason, so callers and tests can tell them apart without parsing
// the message.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

enum class FormatFailure {
    bad_base64,
    too_short,
    bad_length,
    bad_padding,
    bad_utf8,
    bad_xml,
};

class FormatError : public std::runtime_error {
public:
    FormatError(FormatFailure reason, const std::string& message)
        : std::runtime_error(message), reason_(reason) {}
    FormatFailure reason() const { return reason_; }

private:
    FormatFailure reason_;
};

}  // namespace engine
