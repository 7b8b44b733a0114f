// The user's data folder under the XDG rules.
#include <gtest/gtest.h>

#include "system/UserDataFolder.h"
#include "system/posix/XdgDataFolder.h"

namespace {

TEST(XdgDataFolder, XdgDataHomeThenTheHomeFolder) {
  EXPECT_EQ(XdgDataFolder("/home/u/data", "/home/u"), "/home/u/data/yontaku");
  // Taken as written: where "link/.." leads is the system's to say.
  EXPECT_EQ(XdgDataFolder("/home/u/link/../data", "/home/u"), "/home/u/link/../data/yontaku");
  // An unset, empty or relative XDG_DATA_HOME falls back to ~/.local/share.
  for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/data"}) {
    EXPECT_EQ(XdgDataFolder(xdg, "/home/u"), "/home/u/.local/share/yontaku") << (xdg ? xdg : "unset");
  }
  // Without a home either, the user has no data folder.
  EXPECT_EQ(XdgDataFolder(nullptr, nullptr), "");
  EXPECT_EQ(XdgDataFolder(nullptr, ""), "");
}

// The help and the manual pages name the folder by these words: they must lead where the rule does.
TEST(XdgDataFolder, TheNamesLeadToTheFolderTheRuleFinds) {
  std::string shown = UserDataFolderShown();
  ASSERT_EQ(shown.rfind("$XDG_DATA_HOME/", 0), 0u) << shown;
  EXPECT_EQ(shown.replace(0, 14, "/home/u/data"), XdgDataFolder("/home/u/data", "/home/u"));
  std::string usual = UserDataFolderUsual();
  ASSERT_EQ(usual.rfind("~/", 0), 0u) << usual;
  EXPECT_EQ(usual.replace(0, 1, "/home/u"), XdgDataFolder(nullptr, "/home/u"));
  EXPECT_EQ(UserDataFolderNamed(), "$XDG_DATA_HOME/yontaku（既定は ~/.local/share/yontaku）");
}

}  // namespace

TEST(XdgConfigFolder, XdgConfigHomeThenDotConfig) {
  EXPECT_EQ(XdgConfigFolder("/home/u/conf", "/home/u"), "/home/u/conf/yontaku");
  for (const char* xdg : {static_cast<const char*>(nullptr), "", "conf"}) {
    EXPECT_EQ(XdgConfigFolder(xdg, "/home/u"), "/home/u/.config/yontaku") << (xdg ? xdg : "unset");
  }
  EXPECT_EQ(XdgConfigFolder(nullptr, nullptr), "");
}
