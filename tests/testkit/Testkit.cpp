#include "tests/testkit/EngineHarness.hpp"
#include "tests/testkit/TempDir.hpp"
