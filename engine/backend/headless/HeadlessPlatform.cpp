#include "engine/backend/headless/HeadlessPlatform.hpp"
