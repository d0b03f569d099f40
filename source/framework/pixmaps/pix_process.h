// Pixel work done cell by cell: a grid divides a rectangle into cells that line up with a reference grid, every
// cell carries a stage counter, and the process advances cells stage by stage, reporting each stage to an optional
// progress callback that can stop the run. A subclass does the work of one stage in `StepCell`.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/pixmaps/core_links.h"

namespace Tarvo {

class CPixGrid {
 public:
  CPixGrid() = default;
  virtual ~CPixGrid() = default;

  virtual void Clear();
  // Moves the cells with the origin; sizes and counts stay.
  virtual void SetOrigin(std::int32_t left, std::int32_t top) {
    originLeft_ = left;
    originTop_ = top;
  }
  // Cells of the cell rectangle's size, their boundaries on its left and top plus whole cells.
  virtual void SetUp(const CRectL& rect, const CRectL& cellRect);
  // The first cell starts at the rectangle's own corner.
  void SetUpCells(const CRectL& rect, std::int32_t cellWidth, std::int32_t cellHeight);
  // No bounds check.
  CRectL CellRect(std::int32_t column, std::int32_t row) const;

  std::int32_t GetColumns() const { return columns_; }
  std::int32_t GetRows() const { return rows_; }
  std::int32_t GetCellWidth() const { return cellWidth_; }
  std::int32_t GetCellHeight() const { return cellHeight_; }
  std::int32_t GetFirstWidth() const { return firstWidth_; }
  std::int32_t GetLastWidth() const { return lastWidth_; }
  std::int32_t GetFirstHeight() const { return firstHeight_; }
  std::int32_t GetLastHeight() const { return lastHeight_; }

 private:
  std::int32_t originLeft_ = 0, originTop_ = 0;
  std::int32_t width_ = 0, height_ = 0;
  std::int32_t columns_ = 0, rows_ = 0;
  std::int32_t cellWidth_ = 0, cellHeight_ = 0;
  std::int32_t firstWidth_ = 0, firstHeight_ = 0;
  std::int32_t lastWidth_ = 0, lastHeight_ = 0;
};

class CPixState : public CPixGrid {
 public:
  explicit CPixState(bool withRecords) : withRecords_(withRecords) {}

  void Clear() override;
  // Restarts every cell at stage 0.
  void SetUp(const CRectL& rect, const CRectL& cellRect) override;
  std::uint32_t GetStage(std::int32_t column, std::int32_t row) const { return stages_[Index(column, row)]; }
  void SetStage(std::int32_t column, std::int32_t row, std::uint32_t stage) { stages_[Index(column, row)] = stage; }

 private:
  struct CellRecord {
    std::uint8_t bytes[16];
  };
  std::size_t Index(std::int32_t column, std::int32_t row) const {
    return static_cast<std::size_t>(column) + static_cast<std::size_t>(row) * GetColumns();
  }

  std::vector<std::uint32_t> stages_;
  std::vector<CellRecord> records_;
  bool withRecords_;
};

// True to go on, false to stop.
using PixProgressProc = bool (*)(std::uint32_t amount, std::uintptr_t user);

class CPixProcess : public CPixState {
 public:
  CPixProcess() : CPixState(false) {}

  virtual bool Progress(std::uint32_t amount, PixProgressProc callback, std::uintptr_t user);
  virtual bool StepCell(std::int32_t column, std::int32_t row, std::int32_t* counter, PixProgressProc callback,
                        std::uintptr_t user);
  virtual bool RunCell(std::int32_t column, std::int32_t row, std::int32_t* counter, PixProgressProc callback,
                       std::uintptr_t user);
  virtual std::uint32_t StepCellQuiet(std::int32_t column, std::int32_t row);
  virtual std::uint32_t RunCellQuiet(std::int32_t column, std::int32_t row);
  virtual std::uint32_t CellStage(std::int32_t column, std::int32_t row) { return GetStage(column, row); }
  virtual std::uint32_t CellStagesLeft(std::int32_t column, std::int32_t row) {
    return MaxStage() - CellStage(column, row);
  }
  virtual std::uint32_t MaxStage() { return maxStage_; }
  virtual bool RunBlock(std::int32_t column, std::int32_t row, std::int32_t columns, std::int32_t rows,
                        std::int32_t* counter, PixProgressProc callback, std::uintptr_t user);
  virtual std::uint32_t StepBlockQuiet(std::int32_t column, std::int32_t row, std::int32_t columns, std::int32_t rows);
  virtual std::uint32_t RunBlockQuiet(std::int32_t column, std::int32_t row, std::int32_t columns, std::int32_t rows);
  virtual std::uint32_t BlockStagesDone(std::int32_t column, std::int32_t row, std::int32_t columns, std::int32_t rows);
  virtual std::uint32_t BlockStagesLeft(std::int32_t column, std::int32_t row, std::int32_t columns, std::int32_t rows);
  virtual std::uint32_t BlockStagesTotal(std::int32_t column, std::int32_t row, std::int32_t columns,
                                         std::int32_t rows);
  virtual bool RunAll(std::int32_t* counter, PixProgressProc callback, std::uintptr_t user);
  virtual std::uint32_t StepAnyQuiet();
  virtual std::uint32_t RunAllQuiet();
  virtual std::uint32_t StagesDone();
  virtual std::uint32_t StagesLeft();
  virtual std::uint32_t StagesTotal();
  // Hooks for work that belongs to no cell.
  virtual bool FinishAll(std::int32_t*, PixProgressProc, std::uintptr_t) { return true; }
  virtual std::uint32_t StepOutsideCells() { return 0; }
  virtual std::uint32_t RunOutsideCells() { return 0; }
  virtual std::uint32_t OutsideStagesDone() { return 0; }
  virtual std::uint32_t OutsideStagesLeft() { return 0; }
  virtual std::uint32_t OutsideStagesTotal() { return 0; }

  void SetMaxStage(std::uint32_t stage) { maxStage_ = stage; }

 protected:
  // Advances the cell's counter and the caller's, then reports one stage.
  bool FinishStage(std::int32_t column, std::int32_t row, std::int32_t* counter, PixProgressProc callback,
                   std::uintptr_t user);

 private:
  template <class Each>
  std::uint32_t SumBlock(std::int32_t column, std::int32_t row, std::int32_t columns, std::int32_t rows, Each each);

  std::uint32_t maxStage_ = 0;
};

}  // namespace Tarvo
