// Settings that cannot be read: the defaults, and one word on standard error.
#include "platform/shell/ProfileSettings.h"

#include <QDir>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

TEST(ProfileSettingsTest, AFolderInPlaceOfTheFileGivesDefaultsAndOneMessage)
{
    SetRegistryKey(QStringLiteral("ProfileSettingsTest"), QStringLiteral("Unreadable"));
    const QString strFile = QSettings(QStringLiteral("ProfileSettingsTest"), QStringLiteral("Unreadable")).fileName();
    // A folder made at the very path the settings file would have leaves nothing readable there;
    // the test stops at once if the folder cannot be made.
    ASSERT_TRUE(QDir().mkpath(strFile));
    testing::internal::CaptureStderr();
    const int nValue = GetProfileInt(QStringLiteral("Options"), QStringLiteral("StartMaximized"), 7);
    const QString strText = GetProfileString(QStringLiteral("Window"), QStringLiteral("Position"));
    const std::string szErr = testing::internal::GetCapturedStderr();
    QDir(strFile).removeRecursively();
    EXPECT_EQ(nValue, 7);
    EXPECT_TRUE(strText.isEmpty());
    EXPECT_NE(szErr.find(strFile.toStdString() + " cannot be read"), std::string::npos) << szErr;
    // find and rfind give the same position only when the phrase occurs at most once, and the
    // check above proves it occurs, so both reads together must print one message.
    EXPECT_EQ(szErr.find("cannot be read"), szErr.rfind("cannot be read")) << szErr;
}

}  // namespace
