/*
 * Runs a SheetDataManager through its whole import, from the request to the data that the game
 * reads. A test sets up a source (a SheetServer, a file or a bad address), starts an
 * EngineHarness, and lets CreateManager switch the component on. Frames are then stepped until
 * isReady, and the results are compared with the fixture's numbers or with a fresh
 * DesignData::Load. The later tests cover the single instance and the frame rate counter.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Assets.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/UILabel.hpp"
#include "game/data/DesignData.hpp"
#include "game/sheet/SheetDataManager.hpp"
#include "tests/game/sheet/SheetFixture.hpp"
#include "tests/testkit/EngineHarness.hpp"
#include "tests/testkit/TempDir.hpp"

namespace fg {
namespace {

// A local HTTP server on 127.0.0.1 that answers /sheet with a scripted status, body and delay.
class SheetServer {
public:
    SheetServer() {
        server.Get("/sheet", [this](const httplib::Request&, httplib::Response& res) {
            // Counted before the delay, so a request the client gives up on is still a hit.
            ++hits;
            if (delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs.load()));
            res.status = status;
            res.set_header("Connection", "close");
            res.set_content(body, "application/json");
        });
        // One request per connection, so stopping never waits out a kept-alive socket.
        server.set_keep_alive_max_count(1);
        // Binding happens here and not on the new thread, so the port is known before Url can be
        // called.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // stop makes listen_after_bind return, which lets join finish. Destroying the thread object
    // while still joinable would end the whole test program.
    ~SheetServer() {
        server.stop();
        thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/sheet"; }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::atomic<int> hits{0};
    std::atomic<int> delayMs{0};
    // status and body are plain members read on the server's threads. Tests set them before
    // creating the manager, so no request can be reading them at that moment.
    int status = 200;
    std::string body = test::SheetBody().dump();
};

// The object stays inactive until its fields are filled, so the switch, address and limits are in
// place when SetActive(true) starts the component. With the switch off the manager is already
// ready on return.
SheetDataManager* CreateManager(bool on, const std::string& url, double timeout = 400, double stall = 15) {
    GameObject* go = GameObject::Create("SheetDataManager");
    go->SetActive(false);
    auto* manager = go->AddComponent<SheetDataManager>();
    manager->isUpdateSheet = on;
    manager->source = std::make_shared<SheetSourceDataSO>();
    manager->source->urlLevelDatas = url;
    manager->timeoutSeconds = timeout;
    manager->stallSeconds = stall;
    go->SetActive(true);
    return manager;
}

// Steps frames until the import is done, letting real time pass for the request.
bool StepUntilReady(test::EngineHarness& h, SheetDataManager* m) {
    return h.StepUntil(
        [&] {
            // Each check costs at least 1 ms of real time, so a reply held back for 2500 ms is
            // waited for in about 2500 checks at most.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return m->isReady;
        },
        20000);
}

TEST(SheetDataManagerTest, SwitchedOffItIsReadyAtOnceAndFetchesNothing) {
    // Declared before the harness and so destroyed after it: the server still runs while the
    // manager is torn down.
    SheetServer server;
    test::EngineHarness h;
    SheetDataManager* m = CreateManager(false, server.Url());
    EXPECT_TRUE(m->isReady);
    // Well past the half second after which a switched-on manager sends its request, so zero hits
    // is down to the switch.
    h.StepSeconds(2);
    EXPECT_EQ(server.hits, 0);
    EXPECT_EQ(m->gameConfig()->prices, DesignData::Load()->gameConfig->prices);
}

TEST(SheetDataManagerTest, ImportsFromALocalServerAfterHalfASecond) {
    SheetServer server;
    test::EngineHarness h;
    std::shared_ptr<ConfigSO> keptElsewhere;
    SheetDataManager* m = CreateManager(true, server.Url());
    // Taken before the import. The check on its prices below shows that the import fills this same
    // object, so holders of an old pointer see the new data.
    keptElsewhere = m->gameConfig();
    // Just short of the half-second wait, so no request may have arrived yet.
    h.StepSeconds(0.45);
    EXPECT_FALSE(m->isReady);
    EXPECT_EQ(server.hits, 0);
    ASSERT_TRUE(StepUntilReady(h, m));
    EXPECT_EQ(server.hits, 1);
    EXPECT_EQ(m->dataLevel.size(), 4u);
    EXPECT_EQ(keptElsewhere->prices, (std::vector<int>{100, 115, 130}));
    EXPECT_EQ(m->levelDatas()->levelDatas.size(), 3u);
    EXPECT_EQ(m->objectStats()->stats.size(), 20u);
    for (const char* line : {"fetch data", "await", "json convert", "init data", "done load level data",
                             "done load gameconfig data"}) {
        EXPECT_EQ(h.log.Count(LogLevel::Info, line), 1) << line;
    }
    EXPECT_EQ(h.log.Count(LogLevel::Error, ""), 0);
}

TEST(SheetDataManagerTest, ImportsFromAFileAddress) {
    test::TempDir dir;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // manager reads it.
    std::ofstream(dir / "sheet.json") << test::SheetBody().dump();
    test::EngineHarness h;
    SheetDataManager* m = CreateManager(true, "file://" + (dir / "sheet.json").string());
    ASSERT_TRUE(StepUntilReady(h, m));
    // The fixture's reward for row r is 60 + 10 * r, for rows 1 to 5.
    EXPECT_EQ(m->gameConfig()->coinRewards, (std::vector<int>{70, 80, 90, 100, 110}));
}

TEST(SheetDataManagerTest, AFetchThatFailsKeepsTheBuiltInDataAndStillGetsReady) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        int delayMs;
        double timeout;
        std::string url;  // empty: the test server
        const char* error;
        // Last and with a default, so that only the row about a silent server has to give it.
        double stall = 15;
    };
    // Outside files that once crashed or froze the start: a cell nested deeper than any stack, a
    // named pipe (reading it waits for ever) and a folder.
    test::TempDir dir;
    ASSERT_EQ(mkfifo((dir / "pipe.json").c_str(), 0600), 0);
    std::filesystem::create_directories(dir / "folder.json");
    // The brackets balance, so the text is valid JSON and its depth alone is the reason to refuse
    // it.
    const std::string deepCell =
        "[{\"GoogleSheetData\": [[" + std::string(200000, '[') + std::string(200000, ']') + "]]}]";
    // Delays are in milliseconds, limits in seconds: the time-out row answers after 1500 ms
    // against a limit of 0.3 s, and the silent server after 2500 ms against a stall limit of 1 s.
    // The status 500 row carries a good spreadsheet, so the status has to be checked, not just the
    // body.
    const Case cases[] = {
        {"a cell nested 200000 levels deep", 200, deepCell, 0, 400, "", "deeper than 64 levels"},
        {"a named pipe", 200, "", 0, 400, "file://" + (dir / "pipe.json").string(),
         "a named pipe, not a file"},
        {"a folder", 200, "", 0, 400, "file://" + (dir / "folder.json").string(), "a folder, not a file"},
        {"a not-found status", 404, "[]", 0, 400, "", "status 404"},
        {"a server error with a spreadsheet body", 500, test::SheetBody().dump(), 0, 400, "", "status 500"},
        {"a sign-in page", 200, "<html>sign in</html>", 0, 400, "", "the body is not valid JSON"},
        {"an object instead of sheets", 200, "{\"error\": \"quota\"}", 0, 400, "", "not an array of sheets"},
        {"a time-out", 200, "[]", 1500, 0.3, "", "failed"},
        // The whole limit is far off; a server that sends nothing is given up on well before it.
        {"a server that sends nothing", 200, "[]", 2500, 400, "", "the server sent nothing for 1 s", 1},
        {"nobody listening", 200, "", 0, 400, "http://127.0.0.1:1/sheet", "failed"},
        {"a plain http address elsewhere", 200, "", 0, 400, "http://example.com/sheet",
         "not an https:// address"},
        {"no address at all", 200, "", 0, 400, "-", "not an https:// address"},
        {"a missing file", 200, "", 0, 400, "file:///nonexistent/sheet.json", "failed"},
    };
    const auto builtIn = DesignData::Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SheetServer server;
        server.status = c.status;
        server.body = c.body;
        server.delayMs = c.delayMs;
        test::EngineHarness h;
        // An empty url already means the test server, so "-" is the mark for a manager with no
        // address.
        SheetDataManager* m = CreateManager(true, c.url.empty() ? server.Url() : c.url == "-" ? "" : c.url, c.timeout, c.stall);
        ASSERT_TRUE(StepUntilReady(h, m));
        EXPECT_GE(h.log.Count(LogLevel::Error, c.error), 1);
        EXPECT_EQ(m->gameConfig()->prices, builtIn->gameConfig->prices);
        EXPECT_EQ(m->levelDatas()->levelDatas, builtIn->levelData->levelDatas);
        EXPECT_EQ(m->objectStats()->stats, builtIn->characterStat->stats);
        // A successful import logs this line once; a failed fetch must stop before it.
        EXPECT_EQ(h.log.Count(LogLevel::Info, "init data"), 0);
    }
}

TEST(SheetDataManagerTest, ANullCellInOneSheetLeavesTheOtherStepsApplied) {
    SheetServer server;
    nlohmann::json body = test::SheetBody();
    // Column 2 of the first level's row, one of its enemy cells. That fault costs the whole level
    // list, not only this level.
    body[1]["GoogleSheetData"][1][2] = nullptr;
    server.body = body.dump();
    test::EngineHarness h;
    const auto builtIn = DesignData::Load();
    SheetDataManager* m = CreateManager(true, server.Url());
    ASSERT_TRUE(StepUntilReady(h, m));
    EXPECT_EQ(m->levelDatas()->levelDatas, builtIn->levelData->levelDatas);
    EXPECT_EQ(m->gameConfig()->prices, (std::vector<int>{100, 115, 130}));
    EXPECT_EQ(m->objectStats()->stats.size(), 20u);
    EXPECT_EQ(h.log.Count(LogLevel::Info, "done load level data"), 0);
    EXPECT_EQ(h.log.Count(LogLevel::Info, "done load gameconfig data"), 1);
}

TEST(SheetDataManagerTest, ALaterManagerDestroysItsObjectAndTheFirstStays) {
    test::EngineHarness h;
    SheetDataManager* first = CreateManager(false, "");
    GameObject* second = GameObject::Create("Another");
    // This object is active, so the component starts inside AddComponent and its object is marked
    // for destruction before a frame runs.
    second->AddComponent<SheetDataManager>();
    EXPECT_TRUE(second->IsDestroying());
    h.Step();
    EXPECT_EQ(SheetDataManager::Instance.Get(), first);
}

TEST(SheetDataManagerTest, FrameRateCounterAveragesOverASecond) {
    // Frames of 0.02 s make 50 per second; the 110 steps below cover 2.2 s.
    test::EngineHarness h(0.02);
    SheetDataManager* m = CreateManager(false, "");
    m->isTest = true;
    // Switched on, but no average exists yet, so there is no text.
    EXPECT_EQ(m->FpsText(), "");
    h.Step(110);  // the second full second, after the start-up frame's window
    EXPECT_NEAR(m->fps, 50, 0.5);
    EXPECT_EQ(m->FpsText(), "FPS: 50");
    m->isTest = false;
    EXPECT_EQ(m->FpsText(), "");
}

TEST(SheetDataManagerTest, TheDesignersSwitchTurnsTheCounterOnWhateverTheSource) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "data");
    // The other data files are copied too, because the manager loads its built-in data from the
    // same root.
    for (const auto& file : std::filesystem::directory_iterator(Assets::Root() / "data"))
        std::filesystem::copy_file(file.path(), dir.Path() / "data" / file.path().filename());
    std::ofstream(dir.Path() / "data" / "SheetSource.json", std::ios::trunc)
        << R"({"title": "test build", "urlLevelDatas": "", "isTest": true})";
    // The root is shared by the whole program. It is put back once the manager has loaded, since
    // later tests would otherwise look in a deleted folder.
    const auto previous = Assets::Root();
    Assets::SetRoot(dir.Path());
    test::EngineHarness h;
    // The command line's address replaces only the source, not the designer's switch.
    SheetDataManager* m = CreateManager(false, "https://example.org/sheet");
    Assets::SetRoot(previous);
    EXPECT_TRUE(m->isTest);
    EXPECT_EQ(m->source->urlLevelDatas, "https://example.org/sheet");
}

TEST(SheetDataManagerTest, TheCounterIsDrawnInTheLowerLeftCornerOnlyWhileSwitchedOn) {
    test::EngineHarness h(0.02);
    SheetDataManager* m = CreateManager(false, "");
    EXPECT_FALSE(m->isTest) << "off in the shipped data";
    h.Step(110);
    EXPECT_EQ(m->FpsLabel(), nullptr) << "nothing is drawn while switched off";
    m->isTest = true;
    h.Step();
    UILabel* label = m->FpsLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->gameObject().activeInHierarchy());
    // One step after switching on, the full average is there: counting goes on while the label is
    // off.
    EXPECT_EQ(label->text, "FPS: 50");
    EXPECT_EQ(label->alignment, TextAlign::Left);
    EXPECT_FLOAT_EQ(label->fontSize, 20);
    const std::vector<DrawCommand>& drawn = RenderSystem::current()->List().Commands();
    auto fps = std::find_if(drawn.begin(), drawn.end(), [](const DrawCommand& c) { return c.text == "FPS: 50"; });
    ASSERT_NE(fps, drawn.end()) << "the frame draws it";
    // Canvas pixels, origin top left: 15 in from the left edge, its line ending 15 above the bottom.
    EXPECT_FLOAT_EQ(fps->dest.x, 15);
    EXPECT_FLOAT_EQ(fps->dest.y + fps->dest.height, kCanvasHeight - 15);
    EXPECT_EQ(fps->color, Color::White());
    EXPECT_TRUE(fps->outline);
    m->isTest = false;
    h.Step();
    // The label is hidden and not destroyed, which is why the pointer can still be used here.
    EXPECT_FALSE(label->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace fg
