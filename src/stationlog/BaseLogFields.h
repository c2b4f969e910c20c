#pragma once

namespace skev {

// The fields of a base log line as LogData holds them, from 0. The marker file's value
// columns land in the fields of the bottle marks (rows 1..24) in this order.
enum BaseLogField {
    LogMarkNumber = 0,
    LogMarkTime,
    LogLatitude,
    LogLongitude,
    LogDepth,  // or the pressure, when the marker file has no depth
    LogTemperature,
    LogSalinity,
    LogSigmaTheta,
    LogTemperature2,  // the secondary sensors
    LogSalinity2,
    LogSigmaTheta2,
    LogOxygen,
    LogVoltage0,
    LogVoltage1,
    LogVoltage2,
    LogVoltage3,
    LogVoltage4,
    LogVoltage5,
    LogVoltage6,
    LogFluorescence,
};

// The fields of row 0, the cast's header values from the header file.
enum BaseLogHeaderField {
    LogHdrUploadTime = 1,
    LogHdrLatitude,
    LogHdrLongitude,
    LogHdrUtc,
    LogHdrShipName,
    LogHdrShipCode,
    LogHdrCruise,
    LogHdrStation,
    LogHdrCast,
    LogHdrOperator,
    LogHdrCastType,
};

}  // namespace skev
