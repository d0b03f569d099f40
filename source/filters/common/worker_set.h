// The filters' pool of worker threads.
//
// A set is made at a filter's start and destroyed at its finish. Worker 0 is the calling thread; the others sleep
// until `RunWorkerSet` hands them a job, a callback run once on every worker with its index and the worker count.
// Each worker owns a scratch buffer of the same size; a set made without scratch hands the job's context to every
// worker instead.
#pragma once

#include <cstdint>

namespace Project {

class WorkerSet;

// scratch: the worker's scratch buffer, or the job's context for a set without scratch.
using WorkerJob = void (*)(void* scratch, std::int32_t index, std::int32_t count);

// workerCount 0 means one worker per logical processor. Answers null when the set cannot be made.
WorkerSet* NewWorkerSet(std::int16_t scratchSize, std::int32_t workerCount);
// One worker per physical core.
WorkerSet* CreateCoreWorkerSet(std::int16_t scratchSize);

// Runs job on every worker and returns when all have finished; a null set runs it once here with index 0 of 1.
// A null job stops the threads.
void RunWorkerSet(void* context, WorkerSet* set, WorkerJob job);

std::int32_t GetWorkerCount(const WorkerSet* set);
// Null for a null set, an index out of range or a set without scratch.
void* GetWorkerScratch(WorkerSet* set, std::int32_t index);

// Stops every thread and frees the set; null is allowed.
void DestroyWorkerSet(WorkerSet* set);

}  // namespace Project
