// The one error type of the ad configuration path: decoding, decryption, text and XML
// failures each carry a reason, so callers and tests can tell them apart without parsing
// the message.
#pragma once

#include <stdexcept>
#include <string>

enum class AdConfigFailure {
    bad_base64,
    too_short,
    bad_length,
    bad_padding,
    bad_utf8,
    bad_xml,
};

class AdConfigError : public std::runtime_error {
public:
    AdConfigError(AdConfigFailure reason, const std::string& message)
        : std::runtime_error(message), reason_(reason) {}
    AdConfigFailure reason() const { return reason_; }

private:
    AdConfigFailure reason_;
};
