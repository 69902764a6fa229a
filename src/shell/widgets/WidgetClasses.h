#pragma once

// The display widgets in object layouts: "SimpleGauge", "SizeGauge" (setWidth, width, setHeight,
// height), "RandomGauge" (gauge: an image's path; valueRange, speedRange, delayAtMin, delayAtMax:
// [min, max]), "ProgressComponent" and "TrophyProgressComponent" (gauge, text, imageTrophy: paths),
// "ToastPanel" (text: a path, duration), "Tooltip" (tooltipKey, isBottom, offset) and "HelpBubble"
// (left, right, up, down: arrow paths; text: label paths; curve: a curve record; useGlobalTime,
// timeOffset). Each path is relative to the component's object.
class WidgetClasses {
public:
    static void Add();
};
