// Which configuration source is being read and applied: the shipped file, the account file
// or the global file.
#pragma once

enum class XMLType { local = 0, Acount = 1, Global = 2 };
