// zerbin-content: builds the demo title and checks any title directory.
//
//   zerbin-content build OUT [--fonts DIR] [--jobs N] [--force]
//       writes a complete title into OUT; skipped when OUT was built from the same sources by the same tool
//   zerbin-content check DIR
//       one line per problem ("file:line: message"), exit status 0 only when the title is clean; "cost:" lines
//       give what the title costs to run (picture sizes, line lengths and marks, media sizes)
//   zerbin-content sheet DIR OUT.png
//       a contact sheet of every picture of DIR's picture library

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <thread>

#include "book/book.h"
#include "build_context.h"
#include "cost_check.h"
#include "media/media.h"
#include "pictures/pictures.h"
#include "texts/texts.h"

namespace fs = std::filesystem;

namespace {

#ifndef ZERBIN_SOURCE_CONTENT
#define ZERBIN_SOURCE_CONTENT ""
#endif
#ifndef ZERBIN_FONTS_DIR
#define ZERBIN_FONTS_DIR ""
#endif

constexpr const char* kFontFiles[] = {"TolvaneT.ttf", "TOthmani.TTF", "TAHOMA.TTF"};
constexpr const char* kStampFile = ".zerbin-content";

// A file's name (relative to where it was found, so the same sources hash alike from any folder) and bytes.
void hashFile(QCryptographicHash& h, const QString& path, const QString& name) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
    h.addData(name.toUtf8());
    h.addData(&f);
}

// The sources a title is made from: the builder itself, the content folder and the fonts.
QByteArray sourceHash(const fs::path& sources, const fs::path& fonts) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    hashFile(h, QCoreApplication::applicationFilePath(), "zerbin-content");
    const QDir root(QString::fromStdString(sources.string()));
    QStringList files;
    QDirIterator it(root.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    files.sort();
    for (const QString& f : files) hashFile(h, f, root.relativeFilePath(f));
    for (const char* font : kFontFiles) hashFile(h, QString::fromStdString((fonts / font).string()), font);
    return h.result().toHex();
}

QByteArray readStamp(const fs::path& out) {
    QFile f(QString::fromStdString((out / kStampFile).string()));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
}

int build(const fs::path& out, fs::path fonts, int jobs, bool force) {
    const fs::path sources = ZERBIN_SOURCE_CONTENT;
    if (fonts.empty()) fonts = ZERBIN_FONTS_DIR;
    const QByteArray hash = sourceHash(sources, fonts);
    if (!force && fs::exists(out / "Data") && readStamp(out) == hash) {
        std::cout << "zerbin-content: " << out.string() << " is up to date\n";
        return 0;
    }
    // Build beside the target and swap it in at the end, so an interrupted build never leaves half a title.
    const fs::path work = out.string() + ".building";
    fs::remove_all(work);
    fs::create_directories(work / "Data");
    zc::BuildContext c;
    c.out = work;
    c.data = work / "Data";
    c.sources = sources;
    c.fonts = fonts;
    c.scratch = work / ".scratch";
    c.jobs = jobs;
    fs::create_directories(c.scratch);
    for (const char* font : kFontFiles) fs::copy_file(fonts / font, work / font);
    zc::buildPictures(c);
    zc::buildMedia(c);
    zc::buildBook(c);
    zc::buildTexts(c);
    fs::remove_all(c.scratch);
    QFile stamp(QString::fromStdString((work / kStampFile).string()));
    if (!stamp.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write the build stamp");
    stamp.write(hash + "\n");
    stamp.close();
    fs::remove_all(out);
    fs::rename(work, out);
    std::cout << "zerbin-content: built " << out.string() << "\n";
    return 0;
}

// What lies in the title's folders and is not a readable regular file (a FIFO, a device, a broken or looping
// link), where no part's checker has named it already: the title would refuse it, and it may be a file that
// no part reads.
void checkSpecialFiles(const fs::path& dir, zc::Problems& problems) {
    const auto named = [&](const std::string& file) {
        return std::any_of(problems.begin(), problems.end(), [&](const zc::Problem& p) { return p.file == file; });
    };
    for (const fs::path& folder : {dir, dir / "Data"}) {
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const fs::path p = it->path();
            std::error_code kind;
            if (folder == dir && fs::is_directory(p, kind)) continue;  // Data/ itself, or a folder of the user's
            std::string why = zc::fileProblem(p);
            if (why.empty()) continue;
            if (why == "missing") why = "is a broken symbolic link";
            const std::string rel = p.lexically_relative(dir).generic_string();
            if (!named(rel)) problems.push_back({rel, 0, why});
        }
    }
}

int check(const fs::path& dir) {
    zc::Problems problems;
    zc::checkPictures(dir, problems);
    zc::checkBook(dir, problems);
    zc::checkTexts(dir, problems);
    zc::checkMedia(dir, problems);
    zc::checkCosts(dir, problems, std::cout);
    checkSpecialFiles(dir, problems);
    for (const auto& p : problems) {
        std::cout << p.file;
        if (p.line > 0) std::cout << ':' << p.line;
        std::cout << ": " << p.message << '\n';
    }
    if (!problems.empty()) std::cout << problems.size() << " problem(s)\n";
    return problems.empty() ? 0 : 1;
}

int usage() {
    std::fputs("usage: zerbin-content build OUT [--fonts DIR] [--jobs N] [--force]\n"
               "       zerbin-content check DIR\n"
               "       zerbin-content sheet DIR OUT.png\n",
               stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Text is measured and pictures are drawn with Qt; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) return usage();
    try {
        const QString cmd = args[1];
        const fs::path target = args[2].toStdString();
        if (cmd == "build") {
            fs::path fonts;
            int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
            bool force = false;
            for (int i = 3; i < args.size(); ++i) {
                if (args[i] == "--fonts" && i + 1 < args.size()) fonts = args[++i].toStdString();
                else if (args[i] == "--jobs" && i + 1 < args.size()) jobs = std::max(1, args[++i].toInt());
                else if (args[i] == "--force") force = true;
                else return usage();
            }
            return build(fs::absolute(target), fonts, jobs, force);
        }
        if (cmd == "check" && args.size() == 3) return check(target);
        if (cmd == "sheet" && args.size() == 4) {
            const QImage sheet = zc::contactSheet(target);
            if (!sheet.save(args[3])) throw std::runtime_error("cannot write " + args[3].toStdString());
            return 0;
        }
        return usage();
    } catch (const std::exception& e) {
        std::cerr << "zerbin-content: " << e.what() << '\n';
        return 1;
    }
}
