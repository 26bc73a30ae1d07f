#pragma once
// A three-dimensional view: a rotation from world to eye coordinates (from a
// viewing direction and an up vector) and an oblique parallel projection
// onto the eye plane (from a centre and a view point). Extended precision.
class TView3D {
public:
    double ProjX1 = 0, ProjY1 = 0, ProjX2 = 0, ProjY2 = 0, ProjX3 = 0, ProjY3 = 0;
    double View[4][4] = {};  // View[1..3][1..3]; row 3 the viewing direction, row 2 up
    double Center[3] = {};
    double ViewPoint[3] = {};
    double ViewPointEye[3] = {};
    double Direction[3] = {};
    double Up[3] = {};
    bool ViewFlag = false;

    void InitView();
    void SetDirection(double x, double y, double z);  // (0,0,0): "不正な浮動小数点数演算命令", nothing changed
    void SetUp(double x, double y, double z);
    void SetCenter(double x, double y, double z);
    void SetViewPoint(double x, double y, double z);
    void SetViewFlag();
    void ToEye(double x, double y, double z, double& ex, double& ey, double& ez) const;
    void UpdateView();
    void UpdateProjection();
};
