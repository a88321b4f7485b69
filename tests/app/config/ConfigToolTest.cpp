// The configuration tool: round trips through files, where the pass phrase comes from,
// what check prints, and the exit status and reason for broken files and command lines.
#include "app/config/ConfigTool.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "game/ads/config/ConfigTestSupport.h"
#include "engine/crypto/string_cipher.h"

namespace {

// Runs the configuration tool inside the test process through ConfigTool::run, with argument lists
// and two string streams in place of a command line and a terminal. SetUp creates a scratch folder
// with a pass.txt, and TearDown removes it. A run is judged by its exit status, its text in out
// and err, and the files it leaves: 0 is success, 1 a file or pass phrase that cannot be used, and
// 2 a wrong command line. The pass phrase variable is unset before and after each test so that one
// test cannot influence the next.
class ConfigToolTest : public config_test::CleanAdIDs {
protected:
    void SetUp() override {
        CleanAdIDs::SetUp();
        // The process id keeps test processes that run side by side out of each other's folders.
        // Tests within one process reuse the name, one after another.
        dir = std::filesystem::temp_directory_path() /
              ("rescuebot-config-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        unsetenv("RESCUEBOT_CONFIG_PASS");
        // The file ends with a line break that is not part of the phrase. The first test decrypts
        // with the bare phrase, so it fails if the tool keeps the break.
        write("pass.txt", config_test::fixture_pass + "\n");
    }
    void TearDown() override {
        unsetenv("RESCUEBOT_CONFIG_PASS");
        std::filesystem::remove_all(dir);
        CleanAdIDs::TearDown();
    }

    std::string path(const std::string& name) const { return (dir / name).string(); }
    void write(const std::string& name, const std::string& text) const {
        // Binary mode writes the bytes unchanged, which the round trip compares. The temporary
        // stream closes at the end of the statement, so the file is complete before the tool opens
        // it.
        std::ofstream(path(name), std::ios::binary) << text;
    }

    int run(std::vector<std::string> args) {
        // Both streams are emptied first, so after a run they hold the text of that run alone.
        out.str("");
        err.str("");
        return ConfigTool::run(args, out, err);
    }

    std::filesystem::path dir;
    std::ostringstream out, err;
};

}  // namespace

TEST_F(ConfigToolTest, EncryptThenDecryptGivesTheSameBytes) {
    const std::string plain = config_test::fixture("sample-local.xml");
    write("in.xml", plain);
    ASSERT_EQ(run({"encrypt", "--pass-file", path("pass.txt"), path("in.xml"), path("out.enc")}), 0)
        << err.str();
    // Decrypts with the cipher itself instead of the tool. A tool that was wrong in the same way
    // in both directions would still pass the round trip below.
    EXPECT_EQ(engine::StringCipher::Decrypt(config_test::read_text(path("out.enc")),
                                    config_test::fixture_pass),
              plain);
    // Here --pass-file follows the file names, while it came before them above; both orders have
    // to work.
    ASSERT_EQ(run({"decrypt", path("out.enc"), path("back.xml"), "--pass-file", path("pass.txt")}), 0)
        << err.str();
    EXPECT_EQ(config_test::read_text(path("back.xml")), plain);
}

TEST_F(ConfigToolTest, ThePassPhraseMayComeFromTheEnvironmentAndIsNeverPrinted) {
    setenv("RESCUEBOT_CONFIG_PASS", config_test::fixture_pass.c_str(), 1);
    ASSERT_EQ(run({"decrypt", config_test::fixture_dir + "/sample-local.enc", path("a.xml")}), 0);
    EXPECT_EQ(config_test::read_text(path("a.xml")), config_test::fixture("sample-local.xml"));
    // The loop below searches the output of this failing run, since run() has cleared the earlier
    // text. An error message must not quote the phrase either.
    EXPECT_EQ(run({"check", config_test::fixture_dir + "/wrong-pass.enc", "--source", "local"}), 1);
    for (const std::string& text : {out.str(), err.str()})
        EXPECT_EQ(text.find(config_test::fixture_pass), std::string::npos) << text;
}

TEST_F(ConfigToolTest, WithoutAPassPhraseNothingIsWritten) {
    write("in.xml", "<Root/>");
    // SetUp has unset the variable and no --pass-file is given, so there is no phrase at all. The
    // message has to name the variable that would supply one.
    EXPECT_EQ(run({"encrypt", path("in.xml"), path("out.enc")}), 1);
    EXPECT_NE(err.str().find("RESCUEBOT_CONFIG_PASS"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path("out.enc")));
    // A file holding just a line break yields an empty phrase, which is refused like a missing
    // one.
    write("empty.txt", "\n");
    EXPECT_EQ(run({"encrypt", "--pass-file", path("empty.txt"), path("in.xml"), path("out.enc")}), 1);
    EXPECT_FALSE(std::filesystem::exists(path("out.enc")));
}

TEST_F(ConfigToolTest, EncryptRefusesWhatTheGameCouldNotRead) {
    // ADDIDs is never closed, so the text does not parse. The refusal must leave no output file
    // behind.
    write("bad.xml", "<Root><ADDIDs></Root>");
    EXPECT_EQ(run({"encrypt", "--pass-file", path("pass.txt"), path("bad.xml"), path("o.enc")}), 1);
    EXPECT_NE(err.str().find("not well-formed XML"), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists(path("o.enc")));
}

TEST_F(ConfigToolTest, CheckPrintsWhatTheSourceWouldSet) {
    ASSERT_EQ(run({"check", config_test::fixture_dir + "/sample-local.enc", "--source", "local",
                   "--pass-file", path("pass.txt")}),
              0)
        << err.str();
    const std::string text = out.str();
    // The setting lines include their line break, so each value is matched to its end:
    // "AdIDs.FB_InterId = " passes only when nothing follows it.
    for (const char* line :
         {"3 ADDIDs elements", "  AdIDs.UnityId = 1234567\n",
          "  ReaderXMLController.Account_UR = http://127.0.0.1:8765/account.enc\n",
          "  AdOrder.1 = fb,,admob\n", "  AdIDs.checkFull_Pause = false\n",
          "  AdIDs.checkAdIcon = false\n", "  AdIDs.FB_InterId = \n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\nin\n" << text;
    EXPECT_EQ(text.find("AdIDs.checkFull_Exit"), std::string::npos) << "not in the file, not set";

    // The account source writes no identifiers, and turns cross-promotion on.
    ASSERT_EQ(run({"check", config_test::fixture_dir + "/sample-local.enc", "--source", "account",
                   "--pass-file", path("pass.txt")}),
              0);
    EXPECT_EQ(out.str().find("AdIDs.UnityId"), std::string::npos);
    // The same file gave false for this setting as the local source, so the chosen source decides
    // the value.
    EXPECT_NE(out.str().find("  AdIDs.checkAdIcon = true\n"), std::string::npos);
    EXPECT_NE(out.str().find("  AdIDs.Iconlist = http://127.0.0.1:8765/img/com.example.alpha.png\n"),
              std::string::npos)
        << out.str();
}

TEST_F(ConfigToolTest, CheckFailsWithTheReasonOnBrokenFiles) {
    // The reasons belong to different stages. Plain XML already fails as Base64, while padding can
    // be judged only after decryption, so a wrong phrase and a damaged ending report the same
    // thing.
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {
        {"wrong-pass.enc", "padding check failed"},
        {"corrupt-pad.enc", "padding check failed"},
        {"short.enc", "too short"},
        {"sample-local.xml", "not valid Base64"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run({"check", config_test::fixture_dir + "/" + c.file, "--source", "global",
                       "--pass-file", path("pass.txt")}),
                  1)
            << c.file;
        EXPECT_NE(err.str().find(c.file), std::string::npos) << err.str();
        EXPECT_NE(err.str().find(c.reason), std::string::npos) << err.str();
    }
}

TEST_F(ConfigToolTest, WrongCommandLinesExitWithTwo) {
    // The files named here need not exist: status 2 instead of 1 shows that the arguments are
    // refused before a file is read. --source belongs to check alone, and there is no option that
    // takes the phrase itself on the command line.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate", "a", "b"},
        {"encrypt", "only-one"},
        {"check", "file"},
        {"check", "file", "--source", "remote"},
        {"decrypt", "a", "b", "--source", "local"},
        {"decrypt", "a", "b", "--pass", "secret"},
        {"encrypt", "a", "b", "--pass-file"},
    };
    for (const auto& args : cases) {
        EXPECT_EQ(run(args), 2) << (args.empty() ? "(none)" : args[0]);
        EXPECT_NE(err.str().find("--help"), std::string::npos) << err.str();
    }
    EXPECT_EQ(run({"frobnicate"}), 2);
    EXPECT_NE(err.str().find("unknown command 'frobnicate'"), std::string::npos) << err.str();
}

TEST_F(ConfigToolTest, HelpOnEveryCommandGoesToStdoutAndListsItsOptions) {
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> cases = {
        {{"--help"}, {"encrypt", "decrypt", "check", "RESCUEBOT_CONFIG_PASS"}},
        {{"encrypt", "--help"}, {"--pass-file FILE", "IN OUT", "RESCUEBOT_CONFIG_PASS"}},
        {{"decrypt", "--help"}, {"--pass-file FILE", "IN OUT"}},
        {{"check", "--help"}, {"--pass-file FILE", "--source local|account|global", "FILE"}},
    };
    for (const auto& [args, words] : cases) {
        // Help succeeds although the file names, the source and the pass phrase are absent, so it
        // must be answered before those are demanded.
        ASSERT_EQ(run(args), 0) << args[0];
        EXPECT_EQ(err.str(), "");
        for (const std::string& word : words) EXPECT_NE(out.str().find(word), std::string::npos) << word << " in\n" << out.str();
    }
}
