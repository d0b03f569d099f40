#include "framework/pixmaps/pix_process.h"

namespace Tarvo {

namespace {

struct AxisCells {
  std::int32_t origin = 0, length = 0, count = 0, cell = 1, first = 0, last = 0;
};

// One axis of the division; the remainder truncates toward zero, so it takes the sign of the dividend.
AxisCells DivideAxis(std::int32_t start, std::int32_t end, std::int32_t cellStart, std::int32_t cellEnd) {
  AxisCells axis;
  axis.origin = start;
  axis.length = end - start > 0 ? end - start : 0;
  axis.cell = cellEnd - cellStart > 0 ? cellEnd - cellStart : 1;
  if (end - start <= 0) return axis;
  const std::int32_t remainder = (cellStart - start) % axis.cell;
  const std::int32_t first = remainder > 0 ? remainder : remainder + axis.cell;
  const std::int32_t rest = axis.length - first;
  if (rest <= 0) {
    axis.count = 1;
    axis.first = axis.length;
    return axis;
  }
  axis.first = first;
  const std::int32_t whole = rest / axis.cell;
  const std::int32_t part = rest % axis.cell;
  if (part > 0) {
    axis.last = part;
    axis.count = whole + 2;
  } else {
    axis.last = axis.cell;
    axis.count = whole + 1;
  }
  return axis;
}

void CellSpan(std::int32_t index, std::int32_t count, std::int32_t origin, std::int32_t first, std::int32_t last,
              std::int32_t cell, std::int32_t& start, std::int32_t& end) {
  if (index == 0) {
    start = origin;
    end = origin + first;
  } else if (index == count - 1) {
    start = origin + first + (count - 2) * cell;
    end = start + last;
  } else {
    start = origin + first + (index - 1) * cell;
    end = origin + first + index * cell;
  }
}

}  // namespace

void CPixGrid::Clear() { *this = CPixGrid(); }

void CPixGrid::SetUp(const CRectL& rect, const CRectL& cellRect) {
  const AxisCells across = DivideAxis(rect.left, rect.right, cellRect.left, cellRect.right);
  const AxisCells down = DivideAxis(rect.top, rect.bottom, cellRect.top, cellRect.bottom);
  originLeft_ = across.origin;
  width_ = across.length;
  cellWidth_ = across.cell;
  columns_ = across.count;
  firstWidth_ = across.first;
  lastWidth_ = across.last;
  originTop_ = down.origin;
  height_ = down.length;
  cellHeight_ = down.cell;
  rows_ = down.count;
  firstHeight_ = down.first;
  lastHeight_ = down.last;
}

void CPixGrid::SetUpCells(const CRectL& rect, std::int32_t cellWidth, std::int32_t cellHeight) {
  SetUp(rect, CRectL{rect.left, rect.top, rect.left + cellWidth, rect.top + cellHeight});
}

CRectL CPixGrid::CellRect(std::int32_t column, std::int32_t row) const {
  CRectL cell;
  CellSpan(column, columns_, originLeft_, firstWidth_, lastWidth_, cellWidth_, cell.left, cell.right);
  CellSpan(row, rows_, originTop_, firstHeight_, lastHeight_, cellHeight_, cell.top, cell.bottom);
  return cell;
}

void CPixState::Clear() {
  stages_.clear();
  stages_.shrink_to_fit();
  records_.clear();
  records_.shrink_to_fit();
  CPixGrid::Clear();
}

void CPixState::SetUp(const CRectL& rect, const CRectL& cellRect) {
  CPixGrid::SetUp(rect, cellRect);
  const std::int64_t cells = static_cast<std::int64_t>(GetColumns()) * GetRows();
  if (cells <= 0) {
    stages_.clear();
    records_.clear();
    return;
  }
  stages_.assign(static_cast<std::size_t>(cells), 0);
  if (withRecords_) records_.assign(static_cast<std::size_t>(cells), CellRecord{});
}

bool CPixProcess::Progress(std::uint32_t amount, PixProgressProc callback, std::uintptr_t user) {
  return callback == nullptr || callback(amount, user);
}

bool CPixProcess::FinishStage(std::int32_t column, std::int32_t row, std::int32_t* counter, PixProgressProc callback,
                              std::uintptr_t user) {
  SetStage(column, row, GetStage(column, row) + 1);
  if (counter != nullptr) ++*counter;
  return Progress(1, callback, user);
}

bool CPixProcess::StepCell(std::int32_t column, std::int32_t row, std::int32_t* counter, PixProgressProc callback,
                           std::uintptr_t user) {
  if (CellStage(column, row) >= MaxStage()) return true;
  return FinishStage(column, row, counter, callback, user);
}

bool CPixProcess::RunCell(std::int32_t column, std::int32_t row, std::int32_t* counter, PixProgressProc callback,
                          std::uintptr_t user) {
  const std::uint32_t last = MaxStage();
  while (CellStage(column, row) < last) {
    if (!StepCell(column, row, counter, callback, user)) return false;
  }
  return true;
}

std::uint32_t CPixProcess::StepCellQuiet(std::int32_t column, std::int32_t row) {
  std::int32_t done = 0;
  StepCell(column, row, &done, nullptr, 0);
  return static_cast<std::uint32_t>(done);
}

std::uint32_t CPixProcess::RunCellQuiet(std::int32_t column, std::int32_t row) {
  std::uint32_t done = 0;
  while (CellStage(column, row) < MaxStage()) {
    const std::uint32_t step = StepCellQuiet(column, row);
    if (step == 0) break;
    done += step;
  }
  return done;
}

bool CPixProcess::RunBlock(std::int32_t column, std::int32_t row, std::int32_t columns, std::int32_t rows,
                           std::int32_t* counter, PixProgressProc callback, std::uintptr_t user) {
  for (std::int32_t r = row; r < row + rows; ++r) {
    for (std::int32_t c = column; c < column + columns; ++c) {
      if (!RunCell(c, r, counter, callback, user)) return false;
    }
  }
  return true;
}

std::uint32_t CPixProcess::StepBlockQuiet(std::int32_t column, std::int32_t row, std::int32_t columns,
                                          std::int32_t rows) {
  for (std::int32_t r = row; r < row + rows; ++r) {
    for (std::int32_t c = column; c < column + columns; ++c) {
      if (const std::uint32_t done = StepCellQuiet(c, r)) return done;
    }
  }
  return 0;
}

template <class Each>
std::uint32_t CPixProcess::SumBlock(std::int32_t column, std::int32_t row, std::int32_t columns, std::int32_t rows,
                                    Each each) {
  std::uint32_t sum = 0;
  for (std::int32_t r = row; r < row + rows; ++r) {
    for (std::int32_t c = column; c < column + columns; ++c) sum += each(c, r);
  }
  return sum;
}

std::uint32_t CPixProcess::RunBlockQuiet(std::int32_t column, std::int32_t row, std::int32_t columns,
                                         std::int32_t rows) {
  return SumBlock(column, row, columns, rows, [this](std::int32_t c, std::int32_t r) { return RunCellQuiet(c, r); });
}

std::uint32_t CPixProcess::BlockStagesDone(std::int32_t column, std::int32_t row, std::int32_t columns,
                                           std::int32_t rows) {
  return SumBlock(column, row, columns, rows, [this](std::int32_t c, std::int32_t r) { return CellStage(c, r); });
}

std::uint32_t CPixProcess::BlockStagesLeft(std::int32_t column, std::int32_t row, std::int32_t columns,
                                           std::int32_t rows) {
  return SumBlock(column, row, columns, rows, [this](std::int32_t c, std::int32_t r) { return CellStagesLeft(c, r); });
}

std::uint32_t CPixProcess::BlockStagesTotal(std::int32_t column, std::int32_t row, std::int32_t columns,
                                            std::int32_t rows) {
  return SumBlock(column, row, columns, rows, [this](std::int32_t, std::int32_t) { return MaxStage(); });
}

bool CPixProcess::RunAll(std::int32_t* counter, PixProgressProc callback, std::uintptr_t user) {
  if (!RunBlock(0, 0, GetColumns(), GetRows(), counter, callback, user)) return false;
  return FinishAll(counter, callback, user);
}

std::uint32_t CPixProcess::StepAnyQuiet() {
  if (const std::uint32_t done = StepBlockQuiet(0, 0, GetColumns(), GetRows())) return done;
  return StepOutsideCells();
}

std::uint32_t CPixProcess::RunAllQuiet() { return RunBlockQuiet(0, 0, GetColumns(), GetRows()) + RunOutsideCells(); }

std::uint32_t CPixProcess::StagesDone() { return BlockStagesDone(0, 0, GetColumns(), GetRows()) + OutsideStagesDone(); }

std::uint32_t CPixProcess::StagesLeft() { return BlockStagesLeft(0, 0, GetColumns(), GetRows()) + OutsideStagesLeft(); }

std::uint32_t CPixProcess::StagesTotal() {
  return BlockStagesTotal(0, 0, GetColumns(), GetRows()) + OutsideStagesTotal();
}

}  // namespace Tarvo
