// Implemented by components on a tile template that react to the tile being previewed
// (shown on a slot) and turned while previewed, such as the quest marker.
#pragma once

class ICellPreviewListener {
public:
    virtual ~ICellPreviewListener() = default;
    virtual void OnPreview() = 0;
    virtual void OnPreviewRotate() = 0;
};
