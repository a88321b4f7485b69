// The error of the ad configuration path is the engine's format error: Base64, cipher, text
// and XML failures each carry a reason the loader and the tests can tell apart.
#pragma once

#include "engine/data/format_error.h"

using AdConfigError = engine::FormatError;
using AdConfigFailure = engine::FormatFailure;
