// The registry stand-in.
#include "platform/registry.h"
#include "storetest.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Registry, ReadsValuesByKeyPathAndNameWhateverTheirCase)
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath("registry.ini");
    // The value name and data in quotes, the spaces around the equals sign and the CRLF section
    // must all parse; a kept carriage return would make Product differ from "Durnavo".
    storetest::writeFile(file,
                         "; the user's settings\n"
                         "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders]\n"
                         "Personal=%USERPROFILE%\\Documents\n"
                         "\"My Music\" = \"C:\\Music\"\n"
                         "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Durnavo]\r\n"
                         "Product=Durnavo\r\n");
    registry::setSettingsFile(file);
    registry::setPlatformDefaults(false);
    const QString shell = "software\\microsoft\\windows\\currentversion\\explorer\\user shell folders";
    EXPECT_EQ(ReadREG_SZ(RegistryRoot::CurrentUser, shell, "personal"), "%USERPROFILE%\\Documents");
    EXPECT_EQ(ReadREG_SZ(RegistryRoot::CurrentUser, shell + "\\", "My Music"), "C:\\Music");
    EXPECT_EQ(ReadREG_SZ(RegistryRoot::LocalMachine, "SOFTWARE\\Durnavo", "Product"), "Durnavo");
    // Absent values, keys and roots read as empty.
    EXPECT_EQ(ReadREG_SZ(RegistryRoot::CurrentUser, shell, "Desktop"), "");
    // The key exists, but under the other root.
    EXPECT_EQ(ReadREG_SZ(RegistryRoot::CurrentUser, "SOFTWARE\\Durnavo", "Product"), "");
    EXPECT_EQ(ReadREG_SZ(RegistryRoot::LocalMachine, "SOFTWARE\\Other", "Product"), "");
    registry::setSettingsFile(tmp.filePath("none.ini"));
    EXPECT_EQ(ReadREG_SZ(RegistryRoot::CurrentUser, shell, "Personal"), "");
    // With the platform's defaults the Documents folder is always known.
    registry::setPlatformDefaults(true);
    EXPECT_FALSE(ReadREG_SZ(RegistryRoot::CurrentUser, shell, "Personal").isEmpty());
    EXPECT_EQ(ReadREG_SZ(RegistryRoot::CurrentUser, shell, "Desktop"), "");
    registry::setSettingsFile(QString());
}
