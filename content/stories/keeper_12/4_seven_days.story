= keeper 12

= chapter 最後七天
+ preview: 懷錶的裂痕一天比一天深。妳不眠不休地尋找答案，索倫卻悄悄開始整理行李。
+ voice: 別擔心。我只是把該做的事，排好順序而已。
+ gifts: gold_500

= ticket 十一位共犯
@bg observatory @bgm tension
@title 第四話 | 最後七天
我把守時人都找了來，準備說出那個天大的祕密。
@cast 洛恩 伊凡德 柯林
伊凡德/no: 懷錶裡的浪嗎？我們知道。
柯林/laugh: 他走路都有潮水聲了，誰會不知道啊！
洛恩/no: 那傢伙拚命裝沒事，我們只好拚命裝不知道。累死了，一百年。
@cast 索倫
索倫/surprised/shock: 你們……全部？
英格蘭姆/smile: 我們還開了賭盤，賭你哪一年坦白。緹歐贏了，他是說夢話下的注。
索倫/shy: ……真是一群無可救藥的人。
他轉過身去看星星，看了很久。沒有人拆穿今晚其實是陰天。

= ticket 第四十一張設計圖
@bg workshop_night @bgm night @se rain loop
第四天。揉掉的設計圖淹過了腳踝。我不記得自己是什麼時候睡著的。
醒來時，肩上披著一件酒紅色的外套。
@cut tea
索倫/smile: 第三十八種。這次我少放了一匙。
索倫/sad: 妳的手指全是傷。已經夠了，%NAME%。
? 索倫/sad: 為什麼要為了這座城，做到這個地步？
* 因為城裡有你。 | 4 4
  索倫/shy/heart: ……妳這樣，會讓我變得很貪心。
* 還有六十二種茶沒喝。 | 1 4
  索倫/laugh: 其中一種還是危險物品呢。
  他笑著笑著，聲音就啞了。
@se rain stop
他替我的每一根手指纏好繃帶，仔細得像在道別。

= ticket 整理好的房間
@bg hall @bgm off @se ticking loop
第六天，索倫沒有來喝茶。
@cut key
他的桌上放著首席的鑰匙，和一本《正午與午夜交接手冊》，共三百頁。
最後一頁只有一行字：「她怕冷，塔頂請常備毛毯。」
@se door @bgm tension now
奧瑞爾/serious/in-right: 修鐘師閣下！港口少了一艘小船！
奧瑞爾/sad: 他打算把懷錶帶到外海去開。可是守時人一旦離開鐘聲的範圍——
@rattle @se ticking stop
我: 那個笨蛋！
@cast @scenery out @se footsteps
三百六十五級階梯。我這輩子，從沒跑得這麼快過。
拜託，一次就好——請你遲到吧。

= ticket 不准準時
@bg harbour_dusk @bgm sorrow @se wind @pan left right 3
他站在棧橋的盡頭，正在解一個怎麼也解不開的繩結。
索倫/sad: 我原本預定四點出發。可是這雙手，一直不肯把結解開。
索倫/serious: 一個人換一座城，這是最合理的答案。請讓我走。
? 索倫/sad: 我已經多活了一百年，夠了。
* 可是我才剛遇見你！ | 4 1
  索倫/surprised/tremble: ……
  索倫/sad: 是啊。才剛遇見。怎麼可能夠呢。
* 說你真正想說的話。 | 1 4
  索倫/sad/tremble: ……我不想走。我想知道剩下的茶是什麼味道。
我抓住他的領巾，把額頭抵在他胸前。懷錶裡的浪，一下一下拍著。
@bgm romance @fx light
索倫/shy: %NAME%，救救我。……原來這句話，這麼短。

= ticket 兩張設計圖
@bg tower_night @bgm night @fx fireflies
一下，一下。回塔的路上，那陣浪聲一直在我耳邊。我忽然停下腳步。
@flash @se surprise
我: 索倫，誰規定那一分鐘，一定要在原本的時刻、一口氣還完？
@bg workshop_night @bgm tension @cut gear bottom
天亮前，我畫好了兩張圖。
我: 第一張，把它切成六十秒，每個午夜只還一秒。但需要有人永遠守著第十三聲鐘。
索倫/serious: 那個人是妳。妳會和我們一樣，不再老去。
我: 第二張，在正午大退潮時一次還清。但得用你的守時人齒輪當作閘門。
索倫/no: 而我會變回普通人。會感冒，會長白頭髮，會有最後一天。
索倫/smile: 走進我的永遠，或是帶我走進妳的一生。……真奢侈，兩個我都喜歡。
他把兩張圖並排放好，然後，握住了我的手。
@cast @shake away @scenery white
窗外，第七天的太陽升起來了。

= premium 第一百種茶
@bg workshop @bgm daily
@title 特別故事 | 第一百種茶
做出決定的那個下午，我們難得無事可做。索倫從櫃子最深處捧出一個鐵罐。
索倫/serious: 寄出那封信的當天買的。我想，今天正適合打開它。
我: 那不就是哈洛說的危險物品嗎？
@se impact @shake pulse @cut tea now
罐子開了。裡面沒有茶葉，只有一張泛黃的紙條。
索倫/surprised/jump: 等等，我想起來了，那個不能——
「致未來的修鐘師：希望你是個嚴肅寡言的老先生，這樣我們就不必聊天了。」
@do 索倫/shy/to-left
首席守時人默默走到牆角，面壁站好。
索倫/shy/in: ……那時候我還年輕，才兩百多歲。
我: 讓你失望了？
索倫/smile/zoom-in: 非常失望。害我每天都有說不完的話。
@fx sparkles @bgm romance
他提筆在紙條背面補了一行，放回罐子裡。我趁他泡茶時偷看了。
「更正：希望是她。只能是她。」
