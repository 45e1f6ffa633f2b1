#pragma once

// Header-only: for tests and benches that link lumtrel_jobs.

#include "jobs/IConvertRecord.h"

namespace testsupport {

// A row as the jobs, the enhancement engine and the post-job actions see it: every answer a
// plain field the test sets.
class FakeAVRecord : public IAVConvertRecord
{
public:
    FakeAVRecord() = default;
    // An enhancer row of source, whose probed length is seconds.
    FakeAVRecord(const QString &sourcePath, qint64 sourceSeconds)
        : source(sourcePath)
        , type(Database::Enhancer)
        , resolution(QStringLiteral("None"))
        , seconds(sourceSeconds)
    {
    }

    QString filePath() const override { return source; }
    QString outputFilePath() const override { return output; }
    void setOutputFilePath(const QString &path) override { output = path; }
    Database::ConvertType convertType() const override { return type; }
    QPixmap thumbnail() const override { return picture; }
    QString outputFileName() const override { return givenName; }
    QString resolutionText() const override { return resolution; }
    AVCutInfo cutInfo() const override { return cut; }
    qint64 duration() const override { return seconds; }
    AVOutputFormat outputFormat() const override { return format; }

    QString source = QStringLiteral("/in/clip.mov");
    QString output;
    QString givenName;
    Database::ConvertType type = Database::Convert;
    QPixmap picture;
    QString resolution = QStringLiteral("1*1");
    AVCutInfo cut;
    qint64 seconds = 77;
    AVOutputFormat format;
};

} // namespace testsupport
