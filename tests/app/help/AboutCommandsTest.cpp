// ヘルプ → ガイド and バージョン情報 in the window: the guide of the
// installation in the browser, or where it belongs when it is not there; the
// version in the one-line box.
#include "app/window/FormMainFixture.h"

#include "app/help/AboutCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

TEST_F(FormMainTest, VersionSaysTheBuildsVersionInTheOneLineBox)
{
    form->MenuHelpVersion->trigger();
    EXPECT_EQ(seam.Take(), std::vector<std::string>{"message: Tovari バージョン " TOVARI_EXPECTED_VERSION});
}

TEST_F(FormMainTest, GuideOpensTheInstalledCopyOrSaysWhereItBelongs)
{
    // Installed, the guide lies in the documents' folder beside the program's.
    const QString guide = InstalledGuidePath();
    const QDir here(QCoreApplication::applicationDirPath());
    EXPECT_EQ(guide, QDir::cleanPath(here.filePath(QStringLiteral("../share/doc/tovari/ja/README.md"))));

    ASSERT_FALSE(QFileInfo::exists(guide)) << "left from another run: " << guide.toStdString();
    form->MenuHelpGuide->trigger();
    EXPECT_EQ(seam.Take(), std::vector<std::string>{"message: ガイドは " + guide.toStdString() + " にあります"});

    ASSERT_TRUE(QDir().mkpath(QFileInfo(guide).path()));
    QFile file(guide);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    form->MenuHelpGuide->trigger();
    EXPECT_EQ(seam.Take(), std::vector<std::string>{"browse: " + guide.toStdString()});
    QDir(QFileInfo(guide).path()).removeRecursively();
}
