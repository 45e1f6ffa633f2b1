#pragma once

// The shared helper functions in one include.
#include "core/FileUtils.h"
#include "core/ImageUtils.h"
#include "core/TextUtils.h"
