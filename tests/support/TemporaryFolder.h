#pragma once

#include "driver/TemporaryFolder.h"
