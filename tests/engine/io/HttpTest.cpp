#include <gtest/gtest.h>

#include <optional>

#include "engine/io/Http.hpp"
#include "tests/engine/io/FileBytes.hpp"
#include "tests/testkit/EngineHarness.hpp"
#include "tests/testkit/TempDir.hpp"

namespace fg {
namespace {

// Taking url by value keeps it alive in the coroutine frame after the caller's temporary is gone;
// out is a reference and must outlive the wait.
Task<void> Fetch(std::string url, std::optional<HttpResponse>& out) {
    out = co_await Http::Get(std::move(url), 5);
}

struct GetCase {
    const char* name;
    bool fileExists;
    bool ok;
    long status;
    const char* body;
    const char* error;
};

void PrintTo(const GetCase& c, std::ostream* os) {
    *os << c.name;
}

class HttpGetTest : public ::testing::TestWithParam<GetCase> {};

TEST_P(HttpGetTest, ResolvesOnALaterFrameWithTheResponse) {
    const GetCase& c = GetParam();
    test::EngineHarness harness;
    test::TempDir dir;
    if (c.fileExists) iotest::WriteBytes(dir / "sheet.json", "[1,2]");
    std::optional<HttpResponse> response;

    Forget(Fetch("file://" + (dir / "sheet.json").string(), response));
    EXPECT_FALSE(response) << "the result must not arrive inside the call that starts it";
    // Must be an ASSERT: the checks below dereference the optional.
    ASSERT_TRUE(harness.StepUntil([&] { return response.has_value(); }, 100));

    EXPECT_EQ(response->ok, c.ok) << response->error;
    EXPECT_EQ(response->status, c.status);
    EXPECT_EQ(response->body, c.body);
    // The empty text of the Found case matches at position 0 of whatever error holds, so this line
    // narrows only the Missing case.
    EXPECT_NE(response->error.find(c.error), std::string::npos) << response->error;
    EXPECT_EQ(harness.log.Count(LogLevel::Error, ""), 0)
        << "a failed GET is a result, not an escaping exception";
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpGetTest,
                         ::testing::Values(GetCase{"Found", true, true, 200, "[1,2]", ""},
                                           GetCase{"Missing", false, false, 0, "", "file cannot be read"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fg
