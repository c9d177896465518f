#include "ui/file_saving/whole_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdint>
#include <system_error>

#include "ui/file_saving/file_error.h"

namespace dorvex {
namespace {

// Bytes are gathered into pieces of this size before they go to the file: a
// PDF comes in many pieces of a few bytes each, and every write is a call
// into the file system.
constexpr qsizetype kPieceBytes = qsizetype{1} << 16;

// The longest file name the common file systems take (NTFS, ext4, APFS), in
// UTF-16 code units or bytes.
constexpr qsizetype kLongestName = 255;

// A failed call into the file, as the system and Qt told it at that moment;
// error is an errno value, 0 where the system gave none.
struct FileFault {
  int error = 0;
  QFileDevice::FileError kind = QFileDevice::NoError;
};

// Qt's own texts for these are the system's, untranslated, or "Unknown
// error"; the user gets the reason in the program's language.
QString FaultReason(const FileFault& fault, const QString& path) {
  switch (static_cast<std::errc>(fault.error)) {
    case std::errc::no_space_on_device:
      return QStringLiteral("ディスクがいっぱいです (空き容量が足りません)");
    case std::errc::permission_denied:
    case std::errc::operation_not_permitted:
      return QStringLiteral("この場所に書き込む権限がありません");
    case std::errc::read_only_file_system:
      return QStringLiteral("読み取り専用のファイルシステムなので書き込めません");
    case std::errc::no_such_file_or_directory:
    case std::errc::not_a_directory:
      // Windows says the path was not found for a name too long as well: an
      // existing folder tells that the name is at fault.
      if (!QFileInfo(path).absoluteDir().exists()) {
        return QStringLiteral("保存先のフォルダーがありません");
      }
      return QFileInfo(path).fileName().size() > kLongestName
                 ? QStringLiteral("ファイル名が長すぎて使えません")
                 : QStringLiteral("このファイル名はこの場所では使えません");
    case std::errc::filename_too_long: return QStringLiteral("ファイル名が長すぎて使えません");
    case std::errc::invalid_argument:
    case std::errc::illegal_byte_sequence:
      return QStringLiteral("このファイル名はこの場所では使えません");
    case std::errc::is_a_directory: return QStringLiteral("同じ名前のフォルダーがあります");
    case std::errc::file_too_large:
      return QStringLiteral("この場所に保存するにはファイルが大きすぎます");
    case std::errc::io_error: return QStringLiteral("ディスクの読み書きでエラーが起きました");
    default: break;
  }
#ifdef EDQUOT
  if (fault.error == EDQUOT) return QStringLiteral("ディスクの使用量の上限に達しています");
#endif
  // Where the system gave no reason, Qt's kind of error and the folder tell.
  if (fault.kind == QFileDevice::ResourceError) {
    return QStringLiteral("ディスクがいっぱいです (空き容量が足りません)");
  }
  const QFileInfo file(path);
  if (!file.absoluteDir().exists()) return QStringLiteral("保存先のフォルダーがありません");
  if (fault.kind == QFileDevice::PermissionsError || (file.exists() && !file.isWritable())) {
    return QStringLiteral("この場所に書き込む権限がありません");
  }
  if (fault.error != 0) {
    return QStringLiteral("書き込みに失敗しました (システムのエラー番号 %1)").arg(fault.error);
  }
  return QStringLiteral("ファイルシステムが書き込みを受け付けませんでした");
}

// The device the contents are written into. It gathers them into pieces and
// hands each to the save file, checking that every byte was taken; after the
// first fault it takes nothing more, and keeps the fault for the reason.
class CheckedWriter final : public QIODevice {
 public:
  explicit CheckedWriter(QSaveFile& file) : file_(file) { open(QIODevice::WriteOnly); }

  bool isSequential() const override { return true; }

  // Writes what is gathered so far; false on a fault.
  bool Drain();
  const std::optional<FileFault>& Fault() const { return fault_; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override;

 private:
  QSaveFile& file_;
  QByteArray pending_;
  std::optional<FileFault> fault_;
};

qint64 CheckedWriter::writeData(const char* data, qint64 size) {
  if (fault_) return -1;
  pending_.append(data, static_cast<qsizetype>(size));
  if (pending_.size() >= kPieceBytes && !Drain()) return -1;
  return size;
}

// A write may take fewer bytes than it was given (the disk filled up on the
// way) without an error; the rest is offered again, and that write fails
// with the reason.
bool CheckedWriter::Drain() {
  if (fault_) return false;
  qsizetype done = 0;
  while (done < pending_.size()) {
    ClearFileError();
    const qint64 written = file_.write(pending_.constData() + done, pending_.size() - done);
    if (written <= 0) {
      fault_ = FileFault{LastFileError(), file_.error()};
      return false;
    }
    done += static_cast<qsizetype>(written);
  }
  pending_.resize(0);
  return true;
}

}  // namespace

// A save file that is not committed is removed with its object, so every
// early return leaves the old file, and nothing beside it.
std::optional<QString> SaveWholeFile(const QString& path, const FileContents& contents) {
  QSaveFile file(path);
  // Unbuffered, every write reaches the file system at once, and a fault is
  // seen with the count and the error of the write that met it.
  ClearFileError();
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return FaultReason({LastFileError(), file.error()}, path);
  }
  CheckedWriter writer(file);
  const std::optional<QString> ownFailure = contents(writer);
  if (!ownFailure) writer.Drain();
  if (writer.Fault()) return FaultReason(*writer.Fault(), path);
  if (ownFailure) return ownFailure;
  // Qt 6.4's commit() reports success even when its last flush failed.
  ClearFileError();
  if (!file.flush()) return FaultReason({LastFileError(), file.error()}, path);
  ClearFileError();
  if (!file.commit()) return FaultReason({LastFileError(), file.error()}, path);
  return std::nullopt;
}

std::optional<QString> SaveWholeFileMadeAt(const QString& path, const FileMaker& make,
                                           SaveProgress& progress) {
  return SaveWholeFile(path, [&](QIODevice& file) -> std::optional<QString> {
    const QTemporaryDir folder;
    if (!folder.isValid()) return QStringLiteral("作業用のフォルダを作れませんでした。");
    const QString scratch = folder.filePath(QFileInfo(path).fileName());
    if (const auto failure = make(scratch)) return failure;
    QFile made(scratch);
    if (!made.open(QIODevice::ReadOnly))
      return QStringLiteral("作ったファイルを読めませんでした。");
    progress.BeginLastStep(QStringLiteral("保存先に書き込んでいます…"));
    // A short write needs no word here: the file keeps why.
    constexpr qint64 kPieceSize = qint64{1} << 16;
    const auto size = static_cast<std::uint64_t>(made.size());
    std::uint64_t copied = 0;
    while (!made.atEnd()) {
      const QByteArray piece = made.read(kPieceSize);
      if (piece.isEmpty()) return QStringLiteral("作ったファイルを読めませんでした。");
      if (file.write(piece) != piece.size()) break;
      copied += static_cast<std::uint64_t>(piece.size());
      if (!progress.Advance(copied, size)) return SaveStoppedReason();
    }
    return std::nullopt;
  });
}

}  // namespace dorvex
