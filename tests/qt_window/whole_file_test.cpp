// The one way files are written, on real file systems: a folder, and where
// the test runs as root (as CI does), a tmpfs of 64 KiB that really fills up
// or really is read-only.
#include "ui/file_saving/whole_file.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <optional>
#include <string>

#include "tests/support/small_file_system.h"

namespace dorvex {
namespace {

constexpr std::size_t kSmallDiskBytes = 64 * 1024;

class WholeFileTest : public testing::Test {
 protected:
  QString PathOf(const QString& name) const { return folder_.filePath(name); }

  // An earlier file that a failed save must leave byte for byte.
  void PutEarlierFile(const QString& path) const {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(kEarlier), kEarlier.size());
  }

  static QByteArray ContentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
  }

  // Every file in the folder, hidden ones too: a save leaves nothing beside
  // the file it writes.
  QStringList FilesIn(const QString& folder) const {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  }

  static FileContents Bytes(QByteArray bytes, qsizetype pieceSize) {
    return [bytes, pieceSize](QIODevice& file) -> std::optional<QString> {
      for (qsizetype at = 0; at < bytes.size(); at += pieceSize) {
        const qsizetype size = std::min(pieceSize, bytes.size() - at);
        if (file.write(bytes.constData() + at, size) != size) break;
      }
      return std::nullopt;
    };
  }

  static inline const QByteArray kEarlier = QByteArray(7400, 'e');
  QTemporaryDir folder_;
};

TEST_F(WholeFileTest, WritesTheFileWholeAndReplacesAnEarlierOne) {
  const QString path = PathOf(QStringLiteral("results.csv"));
  PutEarlierFile(path);
  QByteArray bytes(300'000, '\0');
  for (qsizetype i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  for (const qsizetype pieceSize : {qsizetype{1}, qsizetype{4093}, bytes.size()}) {
    EXPECT_EQ(SaveWholeFile(path, Bytes(bytes, pieceSize)), std::nullopt);
    EXPECT_EQ(ContentsOf(path), bytes) << pieceSize;
    EXPECT_EQ(FilesIn(folder_.path()), QStringList{QStringLiteral("results.csv")});
  }
}

// The maker's own reason is the user's; the earlier file stays.
TEST_F(WholeFileTest, ContentsThatFailKeepTheEarlierFile) {
  const QString path = PathOf(QStringLiteral("chart.png"));
  PutEarlierFile(path);
  const auto failure = SaveWholeFile(path, [](QIODevice& file) -> std::optional<QString> {
    file.write(QByteArray(100'000, 'x'));
    return QStringLiteral("PNG 画像を作れませんでした");
  });
  EXPECT_EQ(failure, QStringLiteral("PNG 画像を作れませんでした"));
  EXPECT_EQ(ContentsOf(path), kEarlier);
  EXPECT_EQ(FilesIn(folder_.path()), QStringList{QStringLiteral("chart.png")});
}

TEST_F(WholeFileTest, AMissingFolderOrAnUnusableNameIsNamed) {
  struct Case {
    QString path;
    QString reason;
  };
  const Case cases[] = {
      {PathOf(QStringLiteral("missing/results.csv")),
       QStringLiteral("保存先のフォルダーがありません")},
      {PathOf(QString(300, u'a') + QStringLiteral(".csv")),
       QStringLiteral("ファイル名が長すぎて使えません")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SaveWholeFile(c.path, Bytes("a,b\r\n", 5)), c.reason) << c.path.toStdString();
    EXPECT_TRUE(FilesIn(folder_.path()).isEmpty());
  }
}

// Whatever the size of the writes, a disk that fills up part way through
// leaves the earlier file whole: a write that takes only part of its bytes
// is caught as well as one that takes none.
TEST_F(WholeFileTest, AFullDiskKeepsTheEarlierFile) {
  testing_support::SmallFileSystem disk(folder_.path().toStdString(), kSmallDiskBytes);
  if (!disk.Unavailable().empty()) GTEST_SKIP() << disk.Unavailable();
  const QString path = PathOf(QStringLiteral("results.csv"));
  PutEarlierFile(path);
  ASSERT_TRUE(disk.FillLeaving(8192));
  struct Case {
    qsizetype size;
    qsizetype pieceSize;
  };
  const Case cases[] = {{71'998, 71'998}, {71'998, 1}, {71'998, 1000}, {12'000, 12'000}};
  for (const Case& c : cases) {
    EXPECT_EQ(SaveWholeFile(path, Bytes(QByteArray(c.size, 'n'), c.pieceSize)),
              QStringLiteral("ディスクがいっぱいです (空き容量が足りません)"))
        << c.size << " in pieces of " << c.pieceSize;
    EXPECT_EQ(ContentsOf(path), kEarlier);
    EXPECT_EQ(FilesIn(folder_.path()), QStringList({".filler", "results.csv"}));
  }
  // What fits is written.
  EXPECT_EQ(SaveWholeFile(path, Bytes(QByteArray(2000, 'n'), 2000)), std::nullopt);
  EXPECT_EQ(ContentsOf(path), QByteArray(2000, 'n'));
}

TEST_F(WholeFileTest, AReadOnlyFileSystemKeepsTheEarlierFile) {
  testing_support::SmallFileSystem disk(folder_.path().toStdString(), kSmallDiskBytes);
  if (!disk.Unavailable().empty()) GTEST_SKIP() << disk.Unavailable();
  const QString path = PathOf(QStringLiteral("chart.pdf"));
  PutEarlierFile(path);
  ASSERT_TRUE(disk.MakeReadOnly());
  EXPECT_EQ(SaveWholeFile(path, Bytes("%PDF-", 5)),
            QStringLiteral("読み取り専用のファイルシステムなので書き込めません"));
  EXPECT_EQ(ContentsOf(path), kEarlier);
  EXPECT_EQ(FilesIn(folder_.path()), QStringList{QStringLiteral("chart.pdf")});
}

}  // namespace
}  // namespace dorvex
