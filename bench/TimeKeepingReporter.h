#pragma once

// A console reporter that also keeps the CPU time per iteration of every benchmark it reports (the
// median when repeated), so that a program can print ratios after its runs.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace benchutil {

class TimeKeepingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            const std::string name = r.run_name.function_name;
            if (r.run_type == Run::RT_Aggregate) {
                if (r.aggregate_name == "median") m_median[name] = r.GetAdjustedCPUTime();
            } else {
                m_single[name] = r.GetAdjustedCPUTime();
            }
        }
    }

    // The kept time of a benchmark, or 0 when it did not run.
    double Time(const std::string& name) const {
        if (auto it = m_median.find(name); it != m_median.end()) return it->second;
        if (auto it = m_single.find(name); it != m_single.end()) return it->second;
        return 0;
    }

private:
    std::map<std::string, double> m_median, m_single;
};

}  // namespace benchutil
