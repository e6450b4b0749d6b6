/*
 * Tells the engine's type registry about the widget kit's components and which of their members a
 * template may fill. Each entry ties a document name to a C++ class, and each field ties a key to
 * a member pointer. Fixtures register the types before they load templates or build widgets, since
 * a component can be created by name only once its name is known. A new kit component that
 * templates should hold needs its entry here.
 */
#include "ui/framework/kit/KitTypes.h"

#include "engine/Fields.h"
#include "ui/framework/kit/RichTextItem.h"
#include "ui/framework/kit/ScreenFit.h"
#include "ui/framework/kit/ScriptTextConfigMgr.h"
#include "ui/framework/kit/TextEffects.h"
#include "ui/framework/kit/UIButton.h"
#include "ui/framework/kit/UIImageEffect.h"
#include "ui/framework/kit/UISpriteHelper.h"
#include "ui/framework/kit/UIUtilImp.h"
#include "ui/framework/kit/WukText.h"

namespace WukGame {

// The member pointers are all formed inside this struct, so a class with non-public fields has to
// grant access to this one type only.
struct KitTypes {
    static void Register() {
        // The strings are what documents contain, while the member pointers are checked by the
        // compiler. Renaming a C++ member is therefore harmless as long as its string stays, but
        // changing a string cuts off the templates that use it.
        Engine::RegisterType<WukText>("WukGame.WukText")
            .Field("TextId", &WukText::TextId)
            .Field("GameTextType", &WukText::GameTextType);
        // Types without fields are still registered, because a template must be able to name them
        // even if there is nothing to set.
        Engine::RegisterType<WukLinkText>("WukGame.WukLinkText");
        Engine::RegisterType<WukHyperlinkText>("WukGame.WukHyperlinkText");
        Engine::RegisterType<WukImage>("WukGame.WukImage").Field("m_adjustSlice", &WukImage::m_adjustSlice);
        // Keys repeat the members' exact spelling, with or without the m_ prefix, so IconOffset
        // and m_iconSize stand side by side. The two forms are not interchangeable.
        Engine::RegisterType<RichTextItem>("WukGame.RichTextItem")
            .Field("m_font", &RichTextItem::m_font)
            .Field("m_fontSize", &RichTextItem::m_fontSize)
            .Field("m_richText", &RichTextItem::m_richText)
            .Field("m_fontColor", &RichTextItem::m_fontColor)
            .Field("m_iconSize", &RichTextItem::m_iconSize)
            .Field("m_textPivotType", &RichTextItem::m_textPivotType)
            .Field("m_textSpaceY", &RichTextItem::m_textSpaceY)
            .Field("m_oneLineWidth", &RichTextItem::m_oneLineWidth)
            .Field("m_shadowEffect", &RichTextItem::m_shadowEffect)
            .Field("m_outlineEffect", &RichTextItem::m_outlineEffect)
            .Field("m_effDistance", &RichTextItem::m_effDistance)
            .Field("m_effColor", &RichTextItem::m_effColor)
            .Field("IconOffset", &RichTextItem::IconOffset)
            .Field("EXPRESSION_FRAME_STRIDE_TIME", &RichTextItem::EXPRESSION_FRAME_STRIDE_TIME);
        // The key ChlidObj has to keep this spelling, as does _IsGray with its underscore, for as
        // long as documents use them.
        Engine::RegisterType<UIButton>("WukGame.UIButton")
            .Field("ClickScale", &UIButton::ClickScale)
            .Field("SpringScale", &UIButton::SpringScale)
            .Field("ScaleSize", &UIButton::ScaleSize)
            .Field("ScaleTime", &UIButton::ScaleTime)
            .Field("RecoverTime", &UIButton::RecoverTime)
            .Field("ChlidObj", &UIButton::ChlidObj)
            .Field("protect_Click", &UIButton::protect_Click)
            .Field("protectTime", &UIButton::protectTime)
            .Field("isClickSound", &UIButton::isClickSound)
            .Field("clickSoundName", &UIButton::clickSoundName)
            .Field("DisableEff", &UIButton::DisableEff)
            .Field("NoClickObj", &UIButton::NoClickObj)
            .Field("_IsGray", &UIButton::_IsGray);
        // Lists just the four settings for WukButton; the entry above names those of UIButton.
        Engine::RegisterType<WukButton>("WukGame.WukButton")
            .Field("durationThreshold", &WukButton::durationThreshold)
            .Field("m_enableCombo", &WukButton::m_enableCombo)
            .Field("startPoint", &WukButton::startPoint)
            .Field("m_interval", &WukButton::m_interval);
        Engine::RegisterType<UIDragListener>("WukGame.UIDragListener");
        Engine::RegisterType<PassEventToScrollRect>("WukGame.PassEventToScrollRect")
            .Field("isNeedPassEvent", &PassEventToScrollRect::isNeedPassEvent);
        Engine::RegisterType<GradientColor>("WukGame.GradientColor")
            .Field("m_colorTop", &GradientColor::m_colorTop)
            .Field("m_colorBottom", &GradientColor::m_colorBottom)
            .Field("m_colorLeft", &GradientColor::m_colorLeft)
            .Field("m_colorRight", &GradientColor::m_colorRight)
            .Field("m_gradientOffsetVertical", &GradientColor::m_gradientOffsetVertical)
            .Field("m_gradientOffsetHorizontal", &GradientColor::m_gradientOffsetHorizontal)
            .Field("m_splitTextGradient", &GradientColor::m_splitTextGradient);
        // Registered without the WukGame prefix, as are several types below. The prefix is part of
        // the name, so adding it for uniformity would make this a different type to the documents.
        Engine::RegisterType<VerticalText>("VerticalText")
            .Field("textSpacing", &VerticalText::textSpacing)
            .Field("hAlign", &VerticalText::hAlign)
            .Field("vAlign", &VerticalText::vAlign);
        Engine::RegisterType<WukTextOutline>("WukTextOutline")
            .Field("m_OutlineColor", &WukTextOutline::m_OutlineColor)
            .Field("m_OutlineWidth", &WukTextOutline::m_OutlineWidth);
        Engine::RegisterType<TextSpacing>("TextSpacing").Field("Spacing", &TextSpacing::Spacing);
        Engine::RegisterType<SpriteSaveInfo>("WukGame.SpriteSaveInfo").Field("Sprites", &SpriteSaveInfo::Sprites);
        Engine::RegisterType<UIImageEffect>("WukGame.UIImageEffect")
            .Field("m_debugRefresh", &UIImageEffect::m_debugRefresh)
            .Field("m_gray", &UIImageEffect::m_gray)
            .Field("m_circle", &UIImageEffect::m_circle);
        // Shares the key m_gray with UIImageEffect above. Keys belong to the type they are chained
        // to, so the two do not clash.
        Engine::RegisterType<UIImageGray>("WukGame.UIImageGray").Field("m_gray", &UIImageGray::m_gray);
        Engine::RegisterType<UIEffectSortingLayer>("WukGame.UIEffectSortingLayer")
            .Field("m_sortOrder", &UIEffectSortingLayer::m_sortOrder);
        Engine::RegisterType<UISimpleSorting>("WukGame.UISimpleSorting").Field("m_Horizontal", &UISimpleSorting::m_Horizontal);
        Engine::RegisterType<UIBackgroundImageStretch>("UIBackgroundImageStretch");
        // A type of its own next to UIBackgroundImageStretch, with a default aspect that the plain
        // one does not offer.
        Engine::RegisterType<UIBackgroundImageStretchEx>("UIBackgroundImageStretchEx")
            .Field("m_defaultAspect", &UIBackgroundImageStretchEx::m_defaultAspect);
        Engine::RegisterType<CircleLayoutGroup>("WukGame.CircleLayoutGroup")
            .Field("m_radius", &CircleLayoutGroup::m_radius)
            .Field("m_rotate", &CircleLayoutGroup::m_rotate)
            .Field("m_direction", &CircleLayoutGroup::m_direction);
        // m_oldColor is exposed along with the alpha range and the time, so a document can supply
        // its starting value too.
        Engine::RegisterType<UIBreathingLight>("UIBreathingLight")
            .Field("m_wukText", &UIBreathingLight::m_wukText)
            .Field("m_startAlpha", &UIBreathingLight::m_startAlpha)
            .Field("m_endAlpha", &UIBreathingLight::m_endAlpha)
            .Field("m_animTime", &UIBreathingLight::m_animTime)
            .Field("m_oldColor", &UIBreathingLight::m_oldColor);
        Engine::RegisterType<AnimCurveObject>("WukGame.AnimCurveObject");
        Engine::RegisterType<keyboardClass>("keyboardClass");
        // The one entry from the KyvGame namespace, which is why both the class and its document
        // name carry that prefix.
        Engine::RegisterType<KyvGame::UITextIDBinder>("KyvGame.UITextIDBinder")
            .Field("m_labelBind", &KyvGame::UITextIDBinder::m_labelBind)
            .Field("m_textID", &KyvGame::UITextIDBinder::m_textID);
        Engine::RegisterType<UIButtonSound>("UIButtonSound").Field("m_clickSound", &UIButtonSound::m_clickSound);
    }
};

// The entry point for other code, which needs only the header and none of the component classes.
// The test fixtures call it in every SetUp, so it runs many times in one process and must stay
// repeatable.
void RegisterKitTypes() { KitTypes::Register(); }

}  // namespace WukGame
