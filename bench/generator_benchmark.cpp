// How long generating a wide table takes: the generator must stay linear in the
// number of columns.
#include "core/messages.h"
#include "generator/generate_web_form.h"
#include "generator/output_files.h"
#include "model/field_descriptor_set.h"
#include "settings/hive_file_store.h"
#include "settings/settings_key.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

namespace {

using namespace zarira;

// Output that only counts bytes, so the figure is the generator's own work.
class CountingFiles : public generator::OutputFiles {
public:
    // Reporting every path as absent means the generator never sees an existing file, so each
    // iteration meets the same conditions.
    bool exists(const std::string&) override { return false; }
    void remove(const std::string&) override {}
    std::unique_ptr<generator::OutputFile> create(const std::string&) override
    {
        // Each file adds into the one shared counter, so bytes is the total over every file of
        // every iteration. The counter must outlive every file handed out.
        return std::make_unique<File>(bytes);
    }
    char separator() const override { return '/'; }
    std::size_t bytes = 0;

private:
    class File : public generator::OutputFile {
    public:
        explicit File(std::size_t& bytes) : bytes_(bytes) {}
        void write(std::string_view text) override { bytes_ += text.size(); }
        void close() override {}

    private:
        std::size_t& bytes_;
    };
};

// Builds one WIDE table of the given number of columns, numbered from the highest down; only
// column 1 is the key. Names are zero-padded to four digits, e.g. 7 gives COL0007 and SEC 0007.
void fillWideTable(FieldDescriptorSet& set, int columns)
{
    set.define();
    const char* types[] = {"int", "varchar", "decimal", "nvarchar"};
    for (int i = columns; i >= 1; --i) {
        char name[16], sec[8];
        std::snprintf(name, sizeof name, "COL%04d", i);
        std::snprintf(sec, sizeof sec, "%04d", i);
        FieldDescriptor row;
        row.set(Column::TB_NAME, "WIDE");
        row.set(Column::FLD_NAME, name);
        row.set(Column::SEC, sec);
        row.set(Column::CAPTION, name);
        // Types cycle by i % 4, e.g. column 6 gets types[2], decimal.
        row.set(Column::FLD_TYPE, types[i % 4]);
        row.set(Column::FLDLEN, "40");
        row.set(Column::SELECTED, "Y");
        row.set(Column::ISKEY, i == 1 ? "Y" : "N");
        set.first();
        set.insertAndPost(row);
    }
}

// A temporary settings hive in the temp folder, with the two values written. The destructor
// deletes the folder and everything in it.
struct Registry {
    // The comma expression creates the folder before the store is built. This works because folder
    // is declared, and so initialized, before store.
    Registry()
        : folder(std::filesystem::temp_directory_path() / "zarira-bench"),
          store((std::filesystem::create_directories(folder), folder / "HKLM.reg"), folder / "user.reg")
    {
        settings::SettingsKey key(store);
        key.create();
        key.writeText("ConnectStr", "Data Source=.;Initial Catalog=TESTDB;Integrated Security=True");
        key.writeText("WorkPath", folder.string());
    }
    ~Registry() { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
    settings::HiveFileStore store;
};

void generateInMemory(benchmark::State& state)
{
    Registry registry;
    FieldDescriptorSet MasterDT;
    fillWideTable(MasterDT, static_cast<int>(state.range(0)));
    RecordedMessages messages;
    CountingFiles files;
    // Only the generation is timed: the settings, the table and the outputs are set up once, above
    // the loop.
    for (auto _ : state)
        generator::GenerateWebForm(MasterDT, "WIDE", "WideForm", registry.store, messages, files);
    // With Complexity() the library fits the run times against N over the arguments 16, 64, 256
    // and 1024, which Range gives with multiplier 4.
    state.SetComplexityN(state.range(0));
    // bytes grew over every iteration, so dividing by the iteration count gives the output of one
    // generation.
    state.counters["bytes"] = static_cast<double>(files.bytes) / static_cast<double>(state.iterations());
}
BENCHMARK(generateInMemory)->RangeMultiplier(4)->Range(16, 1024)->Unit(benchmark::kMillisecond)->Complexity();

void generateToDisk(benchmark::State& state)
{
    Registry registry;
    FieldDescriptorSet MasterDT;
    fillWideTable(MasterDT, static_cast<int>(state.range(0)));
    RecordedMessages messages;
    auto files = generator::diskFiles();
    for (auto _ : state)
        generator::GenerateWebForm(MasterDT, "WIDE", "WideForm", registry.store, messages, *files);
}
// The same generation writing real files, at the widest size only.
BENCHMARK(generateToDisk)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
