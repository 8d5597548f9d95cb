/*
 * Plans jobs from the source files, runs those whose stamp or outputs no longer match the
 * manifest, and deletes outputs that no job claims. The manifest in the data folder carries each
 * job's stamp and output names from one bake to the next. Jobs run in parallel, each on its own
 * record, while planning, removal and the writing of the manifest happen on one thread before and
 * after. A failed job is reported without stopping the others.
 */
#include "Baker.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <set>
#include <sstream>

#include "Work.h"

namespace ringlets::bake {

namespace {

namespace fs = std::filesystem;

constexpr const char* kManifestName = ".baked";

/// What a job made when it last ran, and from what.
struct Record {
    std::string stamp;
    std::vector<std::string> outputs;
};
using Manifest = std::map<std::string, Record>;

// A line of the manifest is a job's name, its stamp and its outputs, with tabs between.
Manifest ReadManifest(const Path& path) {
    // Without a manifest the result is empty, so every job counts as new.
    Manifest manifest;
    std::istringstream lines{fs::exists(path) ? ReadFile(path) : ""};
    for (std::string line, name; std::getline(lines, line);) {
        std::istringstream words{line};
        std::getline(words, name, '\t');
        Record& record = manifest[name];
        std::getline(words, record.stamp, '\t');
        for (std::string output; std::getline(words, output, '\t');) record.outputs.push_back(output);
    }
    return manifest;
}

void WriteManifest(const Path& path, const Manifest& manifest) {
    std::string text;
    for (const auto& [name, record] : manifest) {
        text += name + '\t' + record.stamp;
        for (const std::string& output : record.outputs) text += '\t' + output;
        text += '\n';
    }
    WriteFile(path, text);
}

// Uses size and modification time in place of the content, so that an unchanged file need not be
// read.
std::string FileStamp(const Path& path) {
    struct stat status {};
    stat(path.c_str(), &status);
    return std::to_string(status.st_size) + ' ' + std::to_string(status.st_mtim.tv_sec) + '.' +
           std::to_string(status.st_mtim.tv_nsec) + '\n';
}

std::string JobStamp(const Job& job, const Path& sourceFolder) {
    // A changed baker may make different files from the same sources.
    static const std::string kOwnStamp = FileStamp("/proc/self/exe");
    std::string stamps = kOwnStamp;
    // Names are part of the stamp, so adding, removing or renaming an input makes the job run
    // again even if no file's content changed.
    for (const Path& input : job.inputs) stamps += input.string() + ' ' + FileStamp(sourceFolder / input);
    return Digest(stamps);
}

/// The files below `folder`, relative to it and sorted, hidden ones left out.
std::vector<Path> ListFiles(const Path& folder) {
    std::vector<Path> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator{folder}) {
        if (!entry.is_regular_file() || entry.path().filename().native().starts_with('.')) continue;
        files.push_back(entry.path().lexically_relative(folder));
    }
    // Directories are listed in no fixed order. Without sorting, the same inputs could give a
    // different stamp on the next bake.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<Job> PlanJobs(const Steps& steps, const Context& context) {
    std::vector<Path> sources = ListFiles(context.sourceFolder);
    std::vector<Job> jobs;
    for (const auto& step : steps) {
        std::vector<Path> taken, left;
        // The order of the steps matters: the first that takes a source keeps it, and later ones
        // see only what is left. A source that no step takes leads to no job.
        for (Path& source : sources) (step->Takes(source) ? taken : left).push_back(std::move(source));
        for (Job& job : step->Plan(taken, context)) jobs.push_back(std::move(job));
        sources = std::move(left);
    }
    return jobs;
}

bool IsFresh(const Record& record, const std::string& stamp, const Path& dataFolder) {
    // An output that someone deleted is made again, though the sources are unchanged. One that was
    // edited goes unnoticed.
    const auto exists = [&](const std::string& output) { return fs::exists(dataFolder / output); };
    return record.stamp == stamp && std::all_of(record.outputs.begin(), record.outputs.end(), exists);
}

Record Run(const Job& job, const std::string& stamp, const Path& dataFolder) {
    Record record{stamp};
    for (const auto& [output, bytes] : job.run()) {
        WriteFile(dataFolder / output, bytes);
        record.outputs.push_back(output);
    }
    return record;
}

void RemoveOrphans(const Manifest& before, const Manifest& after, const Path& dataFolder) {
    // Outputs are compared across all jobs, so a file that has passed from one job to another is
    // kept.
    std::set<std::string> wanted;
    for (const auto& [name, record] : after) wanted.insert(record.outputs.begin(), record.outputs.end());
    for (const auto& [name, record] : before) {
        for (const std::string& output : record.outputs) {
            if (!wanted.contains(output)) fs::remove(dataFolder / output);
        }
    }
}

}  // namespace

bool Bake(const Path& sourceFolder, const Path& dataFolder, const Steps& steps) {
    const Context context{sourceFolder};
    const std::vector<Job> jobs = PlanJobs(steps, context);
    const Manifest before = ReadManifest(dataFolder / kManifestName);
    Manifest after;
    // Every record exists before the threads start, so they only look up their own and never
    // change the map's structure, which would need a lock. This relies on job names being unique.
    for (const Job& job : jobs) after[job.name] = before.contains(job.name) ? before.at(job.name) : Record{};

    std::atomic<bool> isWhole = true;
    ParallelFor(jobs.size(), [&](std::size_t index) {
        const Job& job = jobs[index];
        Record& record = after.at(job.name);
        try {
            const std::string stamp = JobStamp(job, sourceFolder);
            // Run returns its record only once all outputs are written, so an exception leaves the
            // old list of outputs in place.
            if (!IsFresh(record, stamp, dataFolder)) record = Run(job, stamp, dataFolder);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "error: %s: %s\n", job.name.c_str(), error.what());
            // Makes the next bake try again. The outputs still listed from an earlier bake keep
            // their files from being removed as orphans.
            record.stamp = "failed";
            isWhole = false;
        }
    });
    // Removal goes before the new manifest: if the bake stops in between, the old one still lists
    // the orphans and the next bake finds them again.
    RemoveOrphans(before, after, dataFolder);
    WriteManifest(dataFolder / kManifestName, after);
    return isWhole;
}

}  // namespace ringlets::bake
