/*
 * Holds the user-adjustable grid setup, that is cell size, rotation and two offsets, and builds a
 * grid definition from it for a given image transform. A setter that accepts a value stores it,
 * signals it, rebuilds the definition and then signals that the default state may have changed.
 * Resetting follows the same order but rebuilds once for all four values.
 */
#include "kwimage/GridSetupHandler.h"

#include "utils/Log.h"

#include <cmath>
#include <limits>

namespace corv::image {
namespace {

bool unchanged(double a, double b)
{
    // The tolerance is the smallest normal double, so this is practically an exact comparison. NaN
    // never counts as unchanged, so setting it takes effect each time.
    return !std::isnan(a) && !std::isnan(b) && std::abs(a - b) <= std::numeric_limits<double>::min();
}

} // namespace

GridSetupHandler::GridSetupHandler(const geoimage::GeoImageTransform& transform, QObject* parent)
    : QObject(parent), m_transform(transform)
{
    resetGridSetup(100.0 * m_transform.pixelSizeInMeters());
    CORV_LOG(log::Debug) << "GridSetupHandler created";
}

GridSetupHandler::~GridSetupHandler()
{
    CORV_LOG(log::Debug) << "GridSetupHandler destroyed";
}

double GridSetupHandler::cellSizeMin() const
{
    // The limits follow the image resolution: with pixels of 0.5 m a cell may span 16 m to 1600 m.
    return 32.0 * m_transform.pixelSizeInMeters();
}

double GridSetupHandler::cellSizeMax() const
{
    return 100.0 * cellSizeMin();
}

double GridSetupHandler::defaultCellSize() const
{
    return 100.0 * m_transform.pixelSizeInMeters();
}

bool GridSetupHandler::isDefaultGridSetup() const
{
    return unchanged(m_cellSize, defaultCellSize()) && unchanged(m_offsetH, 0.0) && unchanged(m_offsetV, 0.0) &&
           unchanged(m_rotation, 0.0);
}

std::int64_t GridSetupHandler::pixelsPerCell() const
{
    // Partial pixels are dropped per side before squaring: a 10 m cell on 0.3 m pixels has 33
    // whole pixels per side, giving 1089.
    const double side = std::floor(m_cellSize / m_transform.pixelSizeInMeters());
    return static_cast<std::int64_t>(side * side);
}

void GridSetupHandler::logGridSetup() const
{
    CORV_LOG(log::Info) << "Grid setup:\n  cell size = " << m_cellSize << "\n  rotation = " << m_rotation
                        << "\n  horizontal offset = " << m_offsetH << "\n  vertical offset = " << m_offsetV;
}

// Shared by the offsets and the rotation. The value is stored before its signal, and that signal
// goes out before the new grid definition exists.
void GridSetupHandler::changeOffset(double& member, double value, void (GridSetupHandler::*signal)())
{
    if (unchanged(member, value))
        return;
    member = value;
    emit(this->*signal)();
    rebuildGridDefinition();
    emit isDefaultGridSetupChanged();
}

void GridSetupHandler::setRotation(double degrees)
{
    changeOffset(m_rotation, degrees, &GridSetupHandler::rotationChanged);
}

void GridSetupHandler::setOffsetH(double metres)
{
    changeOffset(m_offsetH, metres, &GridSetupHandler::offsetHChanged);
}

void GridSetupHandler::setOffsetV(double metres)
{
    changeOffset(m_offsetV, metres, &GridSetupHandler::offsetVChanged);
}

void GridSetupHandler::setCellSize(double metres)
{
    // Sizes within 0.00001 m of the current one are ignored, a far wider tolerance than the other
    // setters use.
    if (!std::isnan(m_cellSize) && !std::isnan(metres) && std::abs(m_cellSize - metres) <= 1e-5)
        return;
    // Offsets are kept within two cells of the new size: at 10 m an offset of 35 m becomes 20 m.
    // An offset changed here triggers its own rebuild, still with the old cell size, before the
    // final one below.
    const double limit = 2.0 * metres;
    changeOffset(m_offsetH, std::clamp(m_offsetH, -limit, limit), &GridSetupHandler::offsetHChanged);
    changeOffset(m_offsetV, std::clamp(m_offsetV, -limit, limit), &GridSetupHandler::offsetVChanged);
    m_cellSize = metres;
    emit cellSizeChanged();
    rebuildGridDefinition();
    emit isDefaultGridSetupChanged();
}

void GridSetupHandler::resetGridSetupValues()
{
    resetGridSetup(defaultCellSize());
}

void GridSetupHandler::resetGridSetup(double cellSize)
{
    // Written directly and without change checks, so each signal is sent even when the value stays
    // the same.
    m_offsetH = 0.0;
    emit offsetHChanged();
    m_offsetV = 0.0;
    emit offsetVChanged();
    m_rotation = 0.0;
    emit rotationChanged();
    m_cellSize = cellSize;
    emit cellSizeChanged();
    rebuildGridDefinition();
    emit isDefaultGridSetupChanged();
}

void GridSetupHandler::rebuildGridDefinition()
{
    // A new object is made each time and fully configured before it is announced, so receivers
    // still holding the previous definition do not see it change.
    auto grid = std::make_shared<GridDefinition>(m_transform, m_cellSize);
    m_gridDefinition = grid;
    grid->setRotationInRad((m_rotation * 3.141592653589793) / 180.0);
    grid->setXOffsetInMeters(m_offsetH);
    grid->setYOffsetInMeters(m_offsetV);
    emit gridDefinitionChanged(m_gridDefinition);
}

} // namespace corv::image
