// The benchmark's parts. docs/performance.md says what each figure means.
#pragma once

namespace ostrel::bench {

class Report;

void measureHeadlessPlay(Report& report);

// The game's own time for a frame, without a graphics driver.
void measureCombinations(Report& report);
void measureLevels(Report& report);
void measureHome(Report& report);
void measureFirstSights(Report& report);

// Of the real program.
void measureLaunch(Report& report);

void measureSoftwareDrawing(Report& report);
// Of the save file, on the temporary folder's disk.
void measureSaves(Report& report);
void measureMemory(Report& report);

}  // namespace ostrel::bench
