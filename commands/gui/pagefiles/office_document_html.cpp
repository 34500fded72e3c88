/*
 * Turns an office document into HTML by running an installed converter on a copy of it in a work
 * folder. Convert plans the command, starts it and polls until it ends, so the progress window
 * keeps moving and Cancel is noticed. Each failure goes through Refuse, which keeps the message
 * and icon until Say shows them; on success the path of the HTML is kept instead.
 */
#include "commands/gui/pagefiles/office_document_html.h"

#include <QProcess>
#include <QStandardPaths>

#include "commands/core/pagefiles/office_conversion.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/ports/event_pump.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/progress.h"
#include "foundation/gui/text/qt_strings.h"

namespace vlm {
namespace {

// The import's progress window: copied, converting (creeping on), converted.
constexpr int kCopiedStep = 5;
// The bar moves one step for each wait of 100 ms, so it goes from 5 to 60 in about 5.5 seconds and
// then rests there until the converter ends.
constexpr int kConvertingLastStep = 60;
constexpr int kConvertedStep = 70;
constexpr int kWaitMilliseconds = 100;
constexpr qsizetype kMaxShownMessage = 2000;

std::string FindProgram(const char* name) { return QStandardPaths::findExecutable(name).toStdString(); }

// LibreOffice may be installed under either name; a program that is not found stays an empty path.
OfficeConverters InstalledConverters() {
  std::string libreOffice = FindProgram("soffice");
  if (libreOffice.empty()) libreOffice = FindProgram("libreoffice");
  return {.libreOffice = libreOffice, .pandoc = FindProgram("pandoc")};
}

// What the converter said, stderr first, short enough for a message box.
std::string ConverterMessage(QProcess& process) {
  QByteArray said = process.readAllStandardError().trimmed();
  if (said.isEmpty()) said = process.readAllStandardOutput().trimmed();
  // The limit counts bytes of the converter's output, before the ellipsis is added.
  if (said.size() > kMaxShownMessage) said = said.left(kMaxShownMessage) + "…";
  return said.toStdString();
}

std::string ConverterError(int code, const std::string& said) {
  return "Convertor error. ErrorCode: " + std::to_string(code) + (said.empty() ? "" : "\n" + said);
}

}  // namespace

bool OfficeDocumentHtml::Convert(const std::string& file) {
  if (!work_.isValid())
    return Refuse("The document could not be imported: no temporary folder (" + work_.errorString().toStdString() +
                  ").");
  const OfficeWorkFolder work(work_.path().toStdString());
  const OfficeConversionPlan plan = PlanOfficeConversion(InstalledConverters(), file, work);
  if (plan.program.empty()) return Refuse(plan.refusal);
  EnsureFolder(work.output);
  if (!CopyFileTo(file, plan.source))
    return Refuse("The document could not be imported: \"" + file + "\" cannot be read.");
  progress().SetPosition(kCopiedStep);

  QProcess converter;
  converter.setProgram(Q(plan.program));
  QStringList arguments;
  for (const std::string& argument : plan.arguments) arguments << Q(argument);
  converter.setArguments(arguments);
  converter.setWorkingDirectory(Q(work.output));
  converter.start();
  // A program that did not start has no exit code, so -1 stands in for it.
  if (!converter.waitForStarted())
    return Refuse(ConverterError(-1, plan.program + ": " + converter.errorString().toStdString()));
  int step = kCopiedStep;
  // waitForFinished also returns false when the process has already ended, so the state is checked
  // too; otherwise the loop could go on without end.
  while (!converter.waitForFinished(kWaitMilliseconds) && converter.state() != QProcess::NotRunning) {
    ProcessEvents();
    if (progress().Cancelled()) {
      converter.kill();
      // Waits for the killed process to be gone, as a QProcess should not be destroyed while its
      // program is running.
      converter.waitForFinished();
      return Refuse("The import was cancelled; the page is unchanged.", kIconInformation);
    }
    if (step < kConvertingLastStep) progress().SetPosition(++step);
  }
  // After a crash the exit code has no meaning, so it is reported as -1 and counts as a failure.
  const int code = converter.exitStatus() == QProcess::NormalExit ? converter.exitCode() : -1;
  // LibreOffice ends well even when it could not load the document: the
  // HTML it writes is what tells.
  if (code != 0 || FileSizeOf(work.html) == 0) return Refuse(ConverterError(code, ConverterMessage(converter)));
  progress().SetPosition(kConvertedStep);
  html_ = work.html;
  return true;
}

// Returns false in every case, so Convert can record the reason and leave in one statement.
bool OfficeDocumentHtml::Refuse(std::string message, int icon) {
  trouble_ = std::move(message);
  troubleIcon_ = icon;
  return false;
}

void OfficeDocumentHtml::Say() const {
  if (!trouble_.empty()) ShowMessage(trouble_, troubleIcon_);
}

}  // namespace vlm
