#pragma once

#include "script/ScriptStore.h"

#include <memory>
#include <string>

// Indexes the first occurrence of every location marker `<n>` (n written without leading zeros).
std::shared_ptr<const LocationSource> indexLocationSource(std::string text);
