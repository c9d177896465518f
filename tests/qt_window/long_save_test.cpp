// Saves that take long, written on a thread of their own while the window
// goes on, under the offscreen platform: the progress dialog, its cancel, and
// the list's exports as they are saved from the window, of 200,000 rows.
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QIODevice>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/equilibrium.h"
#include "run/read_inputs.h"
#include "ui/file_saving/background_save.h"
#include "ui/file_saving/whole_file.h"
#include "ui/result_list/list_csv.h"
#include "ui/result_list/result_list_model.h"
#if defined(DORVEX_HAS_WORKBOOK)
#include "ui/list_workbook/list_workbook.h"
#endif

namespace dorvex {
namespace {

// Far longer than any machine needs for what is awaited: only a window
// whose event loop stands still makes the writing thread wait that long.
constexpr std::chrono::milliseconds kPatience{20000};

// A count the window's thread raises and the writing thread waits on.
class Count {
 public:
  void Raise() {
    {
      const std::lock_guard lock(mutex_);
      ++value_;
    }
    raised_.notify_all();
  }
  int Value() const {
    const std::lock_guard lock(mutex_);
    return value_;
  }
  // Waits until the count is above than; false when it stayed there.
  bool AwaitAbove(int than) {
    std::unique_lock lock(mutex_);
    return raised_.wait_for(lock, kPatience, [&] { return value_ > than; });
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable raised_;
  int value_ = 0;
};

// Calls shown, from the event loop, once a save's progress dialog is shown,
// with the dialog and its bar.
class ProgressDialogWatcher final : public QObject {
 public:
  explicit ProgressDialogWatcher(std::function<void(QWidget&, QProgressBar&)> shown)
      : shown_(std::move(shown)) {
    QApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* dialog = static_cast<QWidget*>(watched);
    auto* bar = dialog->findChild<QProgressBar*>();
    if (!dialog->isWindow() || bar == nullptr || seen_) return false;
    seen_ = true;
    QMetaObject::invokeMethod(
        this, [this, dialog, bar] { shown_(*dialog, *bar); }, Qt::QueuedConnection);
    return false;
  }

 private:
  std::function<void(QWidget&, QProgressBar&)> shown_;
  bool seen_ = false;
};

// The progress dialog's bar over window, while it is up.
QProgressBar* ShownBar(const QWidget& window) { return window.findChild<QProgressBar*>(); }

QByteArray ContentsOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void PutFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

QStringList FilesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A list of one run of rows pH 12 downwards, as a calculation leaves it.
void FillList(ResultListModel& list, std::size_t rows) {
  const InputTexts texts = {"4.7E-9", "0.001", "0.001", "6", "12", "0.00003"};
  list.BeginRun({texts, ReadSweepInputs(texts, "."), ".", std::chrono::system_clock::now()});
  for (std::size_t row = 0; row < rows; ++row) {
    const double ph = 12 - 0.00003 * static_cast<double>(row);
    list.Append("line", ComputePoint(4.7e-9, 0.001, 0.001, ph));
  }
  list.AnnounceAppended();
}

// What the bar showed each time it changed, and whether the export had
// returned by then.
struct BarState {
  int value;
  int maximum;
  bool exportReturned;
};

}  // namespace

class LongSaveTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void progressMovesWhileTheWindowGoesOnAndIsWholeOnlyAtTheEnd();
  void stoppedSaveKeepsTheEarlierFile_data();
  void stoppedSaveKeepsTheEarlierFile();
  void everyListExportStopsWhenAsked_data();
  void everyListExportStopsWhenAsked();
  void longListSavesWriteWhatTheyWroteBefore();

 private:
  std::unique_ptr<QWidget> window_;
  std::unique_ptr<QTemporaryDir> folder_;
};

void LongSaveTest::init() {
  window_ = std::make_unique<QWidget>();
  window_->resize(400, 300);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
}

void LongSaveTest::cleanup() {
  window_.reset();
  folder_.reset();
}

// The writing thread waits for the dialog, then for the bar to show each
// step it tells, which only a window that goes on handling its events does.
// The bar never shows the whole before the file is in place, and shows it
// once it is.
void LongSaveTest::progressMovesWhileTheWindowGoesOnAndIsWholeOnlyAtTheEnd() {
  const QString path = folder_->filePath(QStringLiteral("long.csv"));
  PutFile(path, "earlier\n");
  const QByteArray bytes(1 << 20, 'x');
  constexpr int kSteps = 8;
  std::vector<BarState> shown;
  Count changes;
  std::atomic<bool> exportReturned{false};
  const ProgressDialogWatcher watcher([&](QWidget&, QProgressBar& bar) {
    QObject::connect(&bar, &QProgressBar::valueChanged, [&, shownBar = &bar](int value) {
      shown.push_back({value, shownBar->maximum(), exportReturned.load()});
      changes.Raise();
    });
    changes.Raise();
  });
  Qt::HANDLE writingThread = nullptr;
  const auto failure = SaveInBackground(
      *window_, path, [&](SaveProgress& progress, const QString& to) -> std::optional<QString> {
        writingThread = QThread::currentThreadId();
        auto result = SaveWholeFile(to, [&](QIODevice& file) -> std::optional<QString> {
          progress.BeginStep(QStringLiteral("書いています…"), 1);
          if (!changes.AwaitAbove(0)) return QStringLiteral("the progress dialog never came up");
          const qsizetype piece = bytes.size() / kSteps;
          for (int step = 1; step <= kSteps; ++step) {
            file.write(bytes.constData() + (step - 1) * piece, piece);
            const int before = changes.Value();
            progress.Advance(static_cast<std::uint64_t>(step), kSteps);
            if (!changes.AwaitAbove(before)) {
              return QStringLiteral("the bar did not show step %1").arg(step);
            }
          }
          return std::nullopt;
        });
        exportReturned = true;
        return result;
      });
  QCOMPARE(failure, std::nullopt);
  QVERIFY(writingThread != QThread::currentThreadId());
  QCOMPARE(ContentsOf(path), bytes);
  QVERIFY(shown.size() >= static_cast<std::size_t>(kSteps));
  for (std::size_t i = 0; i < shown.size(); ++i) {
    QVERIFY(shown[i].maximum > 0);
    if (i > 0) QVERIFY(shown[i - 1].value <= shown[i].value);
    if (shown[i].value == shown[i].maximum) QVERIFY(shown[i].exportReturned);
  }
  QCOMPARE(shown.back().value, shown.back().maximum);
  QVERIFY(!ShownBar(*window_));
}

void LongSaveTest::stoppedSaveKeepsTheEarlierFile_data() {
  QTest::addColumn<bool>("byEscape");
  QTest::newRow("キャンセル") << false;
  QTest::newRow("Escape") << true;
}

// Stopped half-way, the file is not put in place: the earlier one stays byte
// for byte, nothing is left beside it, and nothing is said.
void LongSaveTest::stoppedSaveKeepsTheEarlierFile() {
  QFETCH(bool, byEscape);
  const QString path = folder_->filePath(QStringLiteral("kept.xlsx"));
  const QByteArray earlier(7400, 'e');
  PutFile(path, earlier);
  Count stops;
  const ProgressDialogWatcher watcher([&](QWidget& dialog, QProgressBar&) {
    if (byEscape) {
      QTest::keyClick(&dialog, Qt::Key_Escape);
    } else {
      dialog.findChild<QPushButton*>()->click();
    }
    stops.Raise();
  });
  bool sawTheStop = false;
  const auto failure =
      SaveInBackground(*window_, path, [&](SaveProgress& progress, const QString& to) {
        return SaveWholeFile(to, [&](QIODevice& file) -> std::optional<QString> {
          progress.BeginStep(QStringLiteral("書いています…"), 1);
          file.write(QByteArray(1 << 20, 'n'));
          sawTheStop = stops.AwaitAbove(0) && progress.StopRequested();
          return SaveStoppedReason();
        });
      });
  QVERIFY(sawTheStop);
  QCOMPARE(failure, std::nullopt);
  QCOMPARE(ContentsOf(path), earlier);
  QCOMPARE(FilesIn(folder_->path()), QStringList{QStringLiteral("kept.xlsx")});
  QVERIFY(!ShownBar(*window_));
}

void LongSaveTest::everyListExportStopsWhenAsked_data() {
  QTest::addColumn<QString>("fileName");
  QTest::newRow("CSV") << QStringLiteral("list.csv");
#if defined(DORVEX_HAS_WORKBOOK)
  QTest::newRow("workbook") << QStringLiteral("list.xlsx");
#endif
}

// Asked to stop, an export leaves the earlier file as it was and says why it
// did not save.
void LongSaveTest::everyListExportStopsWhenAsked() {
  QFETCH(QString, fileName);
  ResultListModel list;
  FillList(list, 2000);
  const QString path = folder_->filePath(fileName);
  const QByteArray earlier = "an earlier file\r\n";
  PutFile(path, earlier);
  const auto write = [&](SaveProgress& progress) {
#if defined(DORVEX_HAS_WORKBOOK)
    if (fileName.endsWith(QStringLiteral(".xlsx"))) return WriteListWorkbook(list, progress, path);
#endif
    return WriteListCsv(list, progress, path);
  };
  SaveProgress stoppedBefore;
  stoppedBefore.RequestStop();
  QCOMPARE(write(stoppedBefore), SaveStoppedReason());
  QCOMPARE(ContentsOf(path), earlier);
  QCOMPARE(FilesIn(folder_->path()), QStringList{fileName});
}

// Through the thread, exactly the bytes written on the window's own thread,
// while the window's timers go on.
void LongSaveTest::longListSavesWriteWhatTheyWroteBefore() {
  ResultListModel list;
  FillList(list, 200'000);
  Count ticks;
  QTimer ticking;
  ticking.callOnTimeout([&] { ticks.Raise(); });
  ticking.start(1);
  const auto afterATick = [&](const BackgroundFileExport& write) -> BackgroundFileExport {
    return [&ticks, write](SaveProgress& progress, const QString& path) -> std::optional<QString> {
      if (!ticks.AwaitAbove(ticks.Value())) return QStringLiteral("the window's timer stood still");
      return write(progress, path);
    };
  };

  const QString threaded = folder_->filePath(QStringLiteral("threaded.csv"));
  const QString direct = folder_->filePath(QStringLiteral("direct.csv"));
  QCOMPARE(SaveInBackground(*window_, threaded,
                            afterATick([&](SaveProgress& progress, const QString& path) {
                              return WriteListCsv(list, progress, path);
                            })),
           std::nullopt);
  SaveProgress directProgress;
  QCOMPARE(WriteListCsv(list, directProgress, direct), std::nullopt);
  const QByteArray csv = ContentsOf(threaded);
  QCOMPARE(csv.count('\n'), 1 + 200'000);
  QVERIFY(csv == ContentsOf(direct));

#if defined(DORVEX_HAS_WORKBOOK)
  const QString book = folder_->filePath(QStringLiteral("threaded.xlsx"));
  QCOMPARE(
      SaveInBackground(*window_, book, afterATick([&](SaveProgress& progress, const QString& path) {
        return WriteListWorkbook(list, progress, path);
      })),
      std::nullopt);
  QVERIFY(ContentsOf(book).startsWith("PK\x03\x04"));
  QCOMPARE(FilesIn(folder_->path()), QStringList({"direct.csv", "threaded.csv", "threaded.xlsx"}));
#else
  QCOMPARE(FilesIn(folder_->path()), QStringList({"direct.csv", "threaded.csv"}));
#endif
}

}  // namespace dorvex

QTEST_MAIN(dorvex::LongSaveTest)
#include "long_save_test.moc"
